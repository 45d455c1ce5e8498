/*
 * Drives the network setup window against faked system commands: the fake returns scripted "nmcli"
 * output and records every command line, and the scoped object installs it while the test runs.
 * Rows are clicked with the mouse, and the recorded command lines are compared with the expected
 * nmcli calls. The record is cleared before each button click, so only the commands that click
 * causes are kept. The second test also scripts the message boxes and marks "net" as missing, then
 * checks both the message and the address setup.
 */
#include "output/networksetup/networksetupwindow.h"
#include "platform/net/commands.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scripteddialogs.h"
#include "platform/dbase/database.h"

#include <QDir>
#include "tests/support/testenv.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Clicks at the centre of the row's visual rectangle, so the click lands inside that row whatever
// the row height or font.
QPoint lineCentre(ui::ListBox& list, int row) { return list.visualItemRect(list.item(row)).center(); }

TEST(NetworkSetupWindow, ListsOnceChoosesAConnectionAndSetsUpTheClient) {
    testenv::IsolatedHome home;
    net::FakeSystemCommands commands;
    // Each output line is "name:type"; the list is expected to show only the part before the
    // colon.
    commands.outputs["nmcli"] = "LAN 1:802-3-ethernet\nLAN 2:802-3-ethernet\n";
    net::ScopedSystemCommands useCommands(commands);
    TForm47 form;
    form.Show();
    // Activating again right after Show must still leave two entries, not four.
    form.FormActivate();  // a second activation lists them again, not twice
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ListBox1->Items().all(), (QStringList{"LAN 1", "LAN 2"}));
    // With no row chosen yet, Button1 must stay disabled.
    EXPECT_FALSE(form.Button1->isEnabled());

    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, lineCentre(*form.ListBox1, 1));
    EXPECT_EQ(form.Edit1->Text(), "LAN 2");
    ASSERT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());

    // Drops the listing calls made at activation, so the expectation holds only what Button1
    // triggers.
    commands.commandLines.clear();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(commands.commandLines,
              (QStringList{"nmcli connection modify LAN 2 ipv4.method manual ipv4.addresses 192.168.1.25/24",
                           "nmcli connection up LAN 2"}));
    // After a successful client setup the window hides.
    EXPECT_FALSE(form.isVisible());
}

// Without a tool for shares the operator is told so, and the server still
// takes its address.
TEST(NetworkSetupWindow, ServerWithoutAShareToolSaysSoAndStillTakesItsAddress) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + QStringLiteral("/daten");
    QDir().mkpath(folder);
    dbase::writeAlias("quirl15", folder);
    net::FakeSystemCommands commands;
    commands.outputs["nmcli"] = "LAN 1:802-3-ethernet\n";
    // With "net" missing, the share step cannot run, but the address commands must still follow.
    commands.missingPrograms << "net";
    net::ScopedSystemCommands useCommands(commands);
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs useDialogs(dialogs);
    TForm47 form;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, lineCentre(*form.ListBox1, 0));
    commands.commandLines.clear();
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{"nix"});
    EXPECT_EQ(commands.commandLines,
              (QStringList{"nmcli connection modify LAN 1 ipv4.method manual ipv4.addresses 192.168.1.20/24",
                           "nmcli connection up LAN 1"}));
}

}  // namespace
