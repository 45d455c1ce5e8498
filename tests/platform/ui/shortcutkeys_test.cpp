#include <gtest/gtest.h>
#include <QAction>
#include "kittest.h"
#include "platform/ui/edit.h"

namespace {

// The keys a window's actions answer are kept between key presses: an action
// given a shortcut, given another one or disabled after keys were pressed in
// the window must still be seen, before the editing keys the field claims.
TEST(ShortcutKeys, ActionsChangedAfterKeysWerePressedAreSeen) {
    ui::Form form;
    auto* field = kittest::add<ui::Edit>(form);
    ASSERT_TRUE(kittest::showActive(form));
    ui::setFocus(field);
    field->setText("abcd");
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    ASSERT_EQ(field->text(), "bcd") << "the field takes Delete while no action has it";

    int fired = 0;
    auto* action = new QAction(&form);
    QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
    form.addAction(action);
    QTest::keyClick(field, Qt::Key_Right);
    action->setShortcut(QKeySequence(Qt::Key_Delete));
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(field->text(), "bcd");

    action->setShortcut(QKeySequence(Qt::Key_Backspace));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(field->text(), "bcd");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(fired, 2) << "Delete belongs to the field again";
    EXPECT_EQ(field->text(), "bd");

    action->setEnabled(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(field->text(), "d") << "a disabled action leaves Backspace to the field";
}

}  // namespace
