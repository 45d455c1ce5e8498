#include "platform/ui/combobox.h"
#include <gtest/gtest.h>
#include <QClipboard>
#include <QWheelEvent>
#include "kittest.h"
#include "platform/ui/edit.h"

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

// The list never drops down: Up and Down walk through the items, each one
// put into the field selected and reported, so that the window searches it.
TEST_F(ComboBoxTest, ArrowKeysChooseTheItemsAndReportEachChoice) {
    QStringList chosen;
    combo->OnSelect = [&] { chosen << QString("%1:%2").arg(combo->ItemIndex()).arg(combo->Text()); };
    combo->setText("Meier");  // typed: Down goes on from the item it shows
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);  // already the last item
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_Up);  // already the first item
    EXPECT_EQ(chosen, QStringList({"2:Meiser", "1:Meier", "0:Huber"}));
    EXPECT_EQ(combo->selectedText(), "Huber");
}

// Only keys the window sees through its handlers change the text.
TEST_F(ComboBoxTest, WheelPasteDeleteAndUndoLeaveTheTextAsItIs) {
    combo->setText("Meier");
    combo->setSelection(2, 3);
    QApplication::clipboard()->setText("xyz");
    int changes = 0;
    combo->OnChange = [&] { ++changes; };
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(combo, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(combo, Qt::Key_Delete);
    QTest::keyClick(combo, Qt::Key_Z, Qt::ControlModifier);
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->Text(), "Meier");
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboBoxTest, FocusEnteringByKeySelectsTheText) {
    combo->setText("Meier");
    ui::setFocus(other);
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_EQ(combo->selectedText(), "Meier");
    QTest::keyClicks(combo, "L");
    EXPECT_EQ(combo->Text(), "L");
}

// A name begun elsewhere is continued when the field gets the focus later.
TEST_F(ComboBoxTest, CaretPutAtTheEndStaysWhenTheFocusComesLater) {
    ui::setFocus(other);
    combo->setText("Mei");
    combo->caretToEnd();
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_FALSE(combo->hasSelectedText());
    EXPECT_EQ(combo->cursorPosition(), 3);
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
