/*
 * Tests that closing the main window, by close() or by the File menu's end action, writes the
 * settings file and opens no message box. The fixture's start() builds the windows, and
 * settingsFile() reads back what the close wrote.
 */
#include "tests/windows/mainwindow/startfixture.h"

#include "core/data/mainstate.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QTest>

using ShutDown = MainWindowFixture;

TEST_F(ShutDown, ClosingWritesTheSettingsFileAndAsksNothing) {
    start();
    Form1->Show();
    Form1->resize(900, 650);
    Form1->AusdruckmitLizenz1->setChecked(false);
    Form4->Edit1->setText("Kart-Slalom Pokal");
    // The close has to store what changed before it: the title typed into Form4, the unchecked
    // licence-print action and the resized window, each in its own CRLF-ended section.
    Form1->close();
    EXPECT_TRUE(dialogs_.boxes().isEmpty()) << dialogs_.texts().join(" | ").toStdString();
    const QByteArray ini = settingsFile();
    EXPECT_NE(ini.indexOf("[pub_vatitel]\r\nVATitel=Kart-Slalom Pokal\r\n"), -1) << ini.toStdString();
    EXPECT_NE(ini.indexOf("[Print_lizenz]\r\nLizDrucken=0\r\n"), -1);
    EXPECT_NE(ini.indexOf("[FORM-Height]\r\nHeight=650\r\n"), -1);
    EXPECT_NE(ini.indexOf("[FORM-width]\r\nWidth=900\r\n"), -1);
    // KLFilter=1 is written although this test never touches the filter.
    EXPECT_NE(ini.indexOf("[KL-Filter]\r\nKLFilter=1\r\n"), -1);
    EXPECT_EQ(pub_vatitel, "Kart-Slalom Pokal");
}

// Triggering beenden1 has to hide the window and write a non-empty settings file, just as close()
// does.
TEST_F(ShutDown, FileMenuEndIsTheSameClose) {
    start();
    Form1->Show();
    Form1->beenden1->trigger();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(settingsFile().isEmpty());
    EXPECT_TRUE(dialogs_.boxes().isEmpty());
}
