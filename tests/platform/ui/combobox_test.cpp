#include "kittest.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include <gtest/gtest.h>

namespace {

using kittest::add;

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        combo = add<ui::ComboBox>(form);
        other = add<ui::Edit>(form);
        combo->setLines({"Huber", "Meier", "Meiser"});
        ASSERT_TRUE(kittest::showActive(form));
        combo->setFocus();
    }
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes{boxes};
    kittest::RecordingForm form;
    ui::ComboBox* combo = nullptr;
    ui::Edit* other = nullptr;
};

TEST_F(ComboBoxTest, TypedKeysGoThroughTheHandlersWithoutCompletion) {
    QStringList seen;
    combo->OnKeyPress = [&](QChar& key) {
        seen << QString(key);
        if (key.isLower()) key = key.toUpper();
    };
    QTest::keyClicks(combo, "me");
    EXPECT_EQ(seen, QStringList({"m", "e"}));
    EXPECT_EQ(combo->Text(), "ME");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->itemCount(), 3);  // Enter adds no line
}

TEST_F(ComboBoxTest, SelectionAndCaretAfterAHit) {
    combo->setText("Meier");
    combo->setSelection(2, 3);
    EXPECT_EQ(combo->SelStart(), 2);
    EXPECT_EQ(combo->lineEdit()->selectedText(), "ier");
}

TEST_F(ComboBoxTest, EnterAndExitLikeAnEdit) {
    QStringList log;
    combo->OnExit = [&] { log << "exit"; };
    other->OnEnter = [&] { log << "enter"; };
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"exit", "enter"}));
}

TEST_F(ComboBoxTest, RefillingTheListKeepsTheTextAndFiresNoChange) {
    int changes = 0;
    combo->setText("Mei");
    combo->OnChange = [&] { ++changes; };
    combo->setLines({"Lang"});
    EXPECT_EQ(combo->Text(), "Mei");
    EXPECT_EQ(changes, 0);
}

}  // namespace
