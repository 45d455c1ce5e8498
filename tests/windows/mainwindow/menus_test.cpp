/*
 * Drives the main window's menus and shortcuts with real key and mouse events. Function keys and a
 * click on a run time open the time correction (Form9) with its correction mode and run. Every
 * enabled shortcut must reach the window instead of being claimed by an entry field. Menu items
 * open their dialogs or move the panels. SetUp starts the fixture, shows Form1 and makes it the
 * active window so that key presses reach its actions.
 */
#include "tests/windows/mainwindow/startfixture.h"

#include "core/data/mainstate.h"
#include "windows/aboutbox/aboutbox.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/timecorrection/timecorrectiondialog.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

class Menus : public MainWindowFixture {
  protected:
    void SetUp() override {
        start();
        Form1->Show();
        QApplication::setActiveWindow(Form1);
    }
};

}  // namespace

TEST_F(Menus, FunctionKeysOpenTheCorrectionWithItsRun) {
    struct Case {
        Qt::Key key;
        int korrmodus;
        const char* lauf;
    };
    // F10, F11 and F12 set correction modes 3, 1 and 2 with the runs trg, lf1 and lf2. Form9 is
    // hidden and pub_korrmodus zeroed before each key, so each case proves only its own key.
    const Case cases[] = {{Qt::Key_F10, 3, "trg"}, {Qt::Key_F11, 1, "lf1"}, {Qt::Key_F12, 2, "lf2"}};
    for (const Case& c : cases) {
        Form9->Hide();
        pub_korrmodus = 0;
        QTest::keyClick(Form1->Edit1, c.key);
        EXPECT_EQ(pub_korrmodus, c.korrmodus);
        EXPECT_EQ(pub_lauf, c.lauf);
        EXPECT_TRUE(Form9->isVisible());
    }
}

// Line edits claim editing keys (Ctrl+E, Ctrl+U, Ctrl+K ... on X11
// desktops): an enabled menu item of the main window comes first, whichever
// entry field has the focus.
TEST_F(Menus, EveryShortcutWinsOverTheEntryFields) {
    const QList<QAction*> actions = Form1->findChildren<QAction*>();
    int checked = 0;
    for (ui::Edit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) {
        for (const QAction* action : actions) {
            if (!action->isEnabled()) continue;
            for (const QKeySequence& shortcut : action->shortcuts()) {
                // Only the first key of each sequence is tried, which covers the single-key
                // shortcuts.
                const QKeyCombination key = shortcut[0];
                // A widget accepts ShortcutOverride to keep the key for itself. The event starts
                // ignored, so if it is still ignored after the field saw it, the shortcut goes to
                // the action.
                QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
                override.ignore();
                QApplication::sendEvent(field, &override);
                EXPECT_FALSE(override.isAccepted())
                    << action->text().toStdString() << " " << shortcut.toString().toStdString() << " in "
                    << field->objectName().toStdString();
                ++checked;
            }
        }
    }
    // At least 20 shortcuts per field (80 checks over four fields), so the test cannot pass by
    // finding no actions.
    EXPECT_GE(checked, 4 * 20);
}

TEST_F(Menus, CtrlEOpensTheEventLogFromTheStartNumberField) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ui::setFocus(Form1->Edit1);
    Form1->Edit1->setText("7");
    // With the cursor at 0, a Ctrl+E taken by the line edit as an editing key would move it. The
    // cursor staying at 0 shows the key reached the menu instead.
    Form1->Edit1->setCursorPosition(0);
    QTest::keyClick(Form1->Edit1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(Form33->isVisible());
    EXPECT_EQ(Form1->Edit1->Text(), "7");
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 0);
}

TEST_F(Menus, ClickOnARunTimeOpensItsCorrection) {
    QTest::mouseClick(Form1->Label6, Qt::LeftButton);
    EXPECT_EQ(pub_korrmodus, 1);
    EXPECT_EQ(pub_lauf, "lf1");
    EXPECT_TRUE(Form9->isVisible());
}

TEST_F(Menus, ShortcutsOpenSettingsAndDriverDatabase) {
    QTest::keyClick(Form1->Edit1, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(Form4->isVisible());
    QApplication::setActiveWindow(Form1);
    pub_fahrerdbmenue = 0;
    QTest::keyClick(Form1->Edit1, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(pub_fahrerdbmenue, 0);  // taken back by the driver database window, which opens blank
    EXPECT_EQ(Form22->Edit2->Text(), "");
    EXPECT_TRUE(Form22->isVisible());
}

TEST_F(Menus, AboutBoxClosesWithItsButton) {
    Form1->Info1Click();
    ASSERT_TRUE(info->isVisible());
    QTest::mouseClick(info->Button1, Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Menus, StandardInputPlaceMovesThePanelsBack) {
    Form1->Panel2->move(10, Form1->Panel2->y());
    Form1->Panel5->move(300, Form1->Panel5->y());
    Form1->EingaberechtsStandard1->trigger();
    // The standard entry place puts Panel2 and Panel3 at x 592 and Panel5 at 0, whatever positions
    // they were moved to before.
    EXPECT_EQ(Form1->Panel2->x(), 592);
    EXPECT_EQ(Form1->Panel3->x(), 592);
    EXPECT_EQ(Form1->Panel5->x(), 0);
    // Switching to the left entry place still leaves Panel2 at 592 here.
    Form1->Eingabelinks1->trigger();
    EXPECT_EQ(Form1->Panel2->x(), 592);
}
