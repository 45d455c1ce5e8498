/*
 * Drives the main window Form1 through keys, clicks and menu actions, then checks the shared pub_
 * variables and which windows are visible. SetUp shows Form1 and makes it the active window,
 * because QTest key clicks on Edit1 reach the window's shortcuts only when it is active.
 */
#include "tests/core/mainwindow/mainfixture.h"

#include "core/data/mainstate.h"
#include "core/forms.h"
#include "core/info.h"
#include "core/quirl04.h"
#include "core/settings/unit4.h"
#include "core/unit9.h"
#include "entry/unit22.h"

#include <QAction>
#include <QApplication>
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

// Before each key, Form9 is hidden and pub_korrmodus is zeroed, so each case proves that its own
// key set the mode and opened the window.
TEST_F(Menus, FunctionKeysOpenTheCorrectionWithItsRun) {
    struct Case {
        Qt::Key key;
        int korrmodus;
        const char* lauf;
    };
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

// A click on Label6 does the same as F11: mode 1 with run "lf1".
TEST_F(Menus, ClickOnARunTimeOpensItsCorrection) {
    QTest::mouseClick(Form1->Label6, Qt::LeftButton);
    EXPECT_EQ(pub_korrmodus, 1);
    EXPECT_EQ(pub_lauf, "lf1");
    EXPECT_TRUE(Form9->isVisible());
}

TEST_F(Menus, ShortcutsOpenSettingsAndDriverDatabase) {
    QTest::keyClick(Form1->Edit1, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(Form4->isVisible());
    // Opening Form4 took the activation, so Form1 is made active again before the next shortcut.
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

// Panels are first moved away from their places; the standard right-hand input place puts Panel2
// and Panel3 back at x 592 and Panel5 at 0, and switching to the left-hand place leaves Panel2 at
// 592.
TEST_F(Menus, StandardInputPlaceMovesThePanelsBack) {
    Form1->Panel2->move(10, Form1->Panel2->y());
    Form1->Panel5->move(300, Form1->Panel5->y());
    Form1->EingaberechtsStandard1->trigger();
    EXPECT_EQ(Form1->Panel2->x(), 592);
    EXPECT_EQ(Form1->Panel3->x(), 592);
    EXPECT_EQ(Form1->Panel5->x(), 0);
    Form1->Eingabelinks1->trigger();
    EXPECT_EQ(Form1->Panel2->x(), 592);
}
