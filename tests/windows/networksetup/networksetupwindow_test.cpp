// The network set-up window over real processes: stand-ins for nmcli and
// net on the PATH that work, fail, hang or are missing, chosen and started
// with the mouse as the operator does.
#include "windows/networksetup/networksetupwindow.h"
#include "platform/dbase/database.h"
#include "platform/net/commands.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <csignal>

namespace {

// What the stand-in nmcli does when asked to change a connection.
enum class Modify { Works, Fails, Hangs };

// Members are built in declaration order and destroyed in reverse. The commands and dialogs are
// installed before the form exists and stay installed until it is gone. The constructor body
// changes PATH only after every member, the form included, has been built.
class NetworkSetupWindow : public ::testing::Test {
  protected:
    // PATH holds nothing but the temporary bin folder, so a program is found only once tool() has
    // written it there. The missing-nmcli and missing-net cases come from this. The scripts still
    // run because their shell and sleep are named by absolute path.
    NetworkSetupWindow() : oldPath(qgetenv("PATH")) {
        qputenv("PATH", bin.path().toLocal8Bit());
        const QString folder = home.home() + "/daten";
        QDir().mkpath(folder);
        dbase::writeAlias("quirl15", folder);
    }
    // Runs before the members are destroyed, so PATH is restored while the temporary bin folder
    // still exists.
    ~NetworkSetupWindow() override { qputenv("PATH", oldPath); }

    // Every call leaves its arguments in the log, one line each, as the
    // program received them.
    void tool(const QString& name, const QString& body) {
        // The script appends its own name and then each argument, each followed by '|', and ends
        // the line before running the body. For example, nmcli connection up "LAN 1" logs
        // "nmcli|connection|up|LAN 1|". The owner alone may read, write and run it.
        QFile script(bin.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            ("#!/bin/sh\nprintf '%s|' " + name + " \"$@\" >> " + log() + "\necho >> " + log() + "\n" + body).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A call whose arguments end in " show" prints two NAME:TYPE lines. A modify call runs the
    // chosen branch. Any other call, such as connection up, matches no pattern and ends with
    // status zero.
    void nmcli(Modify modify) {
        const char* change = modify == Modify::Works ? "exit 0"
                             : modify == Modify::Fails
                                 ? "echo 'Fehler: Verbindung „LAN 1“ konnte nicht geändert werden.' >&2; exit 10"
                                 : "echo $$ > " + bin.filePath("hanging.pid").toUtf8() + "; exec /bin/sleep 30";
        // In the hanging branch, exec replaces the shell with sleep under the same process id, so
        // the id written to hanging.pid is the one that must disappear when the command is
        // stopped.
        tool("nmcli", QString("case \"$*\" in\n"
                              "  *' show') printf 'LAN 1:802-3-ethernet\\nWLAN:802-11-wireless\\n' ;;\n"
                              "  *' modify '*) %1 ;;\n"
                              "esac\n")
                          .arg(QString::fromUtf8(change)));
    }
    QString log() const { return bin.filePath("aufrufe.txt"); }
    // The calls after the listing (which every activation of the window
    // repeats).
    QStringList changes() const {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList calls = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        calls.removeIf([](const QString& call) { return call.endsWith("|connection|show|"); });
        return calls;
    }

    // FormActivate is called directly after the window is exposed. The listing offers two
    // connections, and the window is expected to show just one. On a timeout the status line is
    // printed. An ASSERT here returns only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void showAndChooseLan() {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.FormActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.ListBox1->Items().all().size() == 1; }, 5000))
            << form.statusLine().Caption().toStdString();
        const QPoint line = form.ListBox1->lineRect(0).center();
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, line);
        ASSERT_EQ(form.Edit1->Text(), "LAN 1");
    }
    // True once the scripted dialogs have recorded any box text, waiting up to 5000 ms.
    bool boxShown() {
        return QTest::qWaitFor([&] { return !dialogs.texts().isEmpty(); }, 5000);
    }

    testenv::IsolatedHome home;
    QTemporaryDir bin;
    QByteArray oldPath;
    // Runs the scripts as real processes, and the scoped object installs it for as long as the
    // fixture lives.
    std::unique_ptr<net::SystemCommands> processes = net::processCommands(1500);
    net::ScopedSystemCommands useProcesses{*processes};
    // Records each box's text and type instead of showing it, so the tests read texts() and
    // boxes().
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs useDialogs{dialogs};
    TForm47 form;
};

TEST_F(NetworkSetupWindow, TheClientIsSetUpConfirmedAndTheWindowCloses) {
    nmcli(Modify::Works);
    ASSERT_NO_FATAL_FAILURE(showAndChooseLan());
    // Button1 sets the client address 192.168.1.25. After success the window hides, and the log
    // shows the modify call followed by the up call.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Die Verbindung „LAN 1“ hat jetzt die feste Adresse 192.168.1.25 (Maske 255.255.255.0)."});
    EXPECT_EQ(dialogs.boxes().first().type, ui::MsgType::Information);
    EXPECT_FALSE(form.isVisible());
    // The name with its blank is one argument: no shell lies between.
    EXPECT_EQ(changes(),
              (QStringList{"nmcli|connection|modify|LAN 1|ipv4.method|manual|ipv4.addresses|192.168.1.25/24|",
                           "nmcli|connection|up|LAN 1|"}));
}

TEST_F(NetworkSetupWindow, AFailingCommandIsToldWithItsOwnErrorTextAndTheWindowStays) {
    // The script prints its own error line and exits with status 10. That line is expected at the
    // end of the warning, the window stays usable and no up call follows.
    nmcli(Modify::Fails);
    ASSERT_NO_FATAL_FAILURE(showAndChooseLan());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(dialogs.boxes().first().type, ui::MsgType::Warning);
    EXPECT_EQ(dialogs.texts(), QStringList{"Die Verbindung „LAN 1“ hat die Adresse 192.168.1.25 nicht erhalten. "
                                           "Der Befehl „nmcli connection modify \"LAN 1\" ipv4.method manual "
                                           "ipv4.addresses 192.168.1.25/24“ ist fehlgeschlagen: Fehler: Verbindung "
                                           "„LAN 1“ konnte nicht geändert werden."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_EQ(changes().size(), 1);  // the change; nothing brought up
}

// A command that hangs runs beside the window, which goes on handling its
// events; once it has run too long it is stopped and the operator told.
TEST_F(NetworkSetupWindow, AHangingCommandLeavesTheWindowResponsiveAndIsStopped) {
    nmcli(Modify::Hangs);
    ASSERT_NO_FATAL_FAILURE(showAndChooseLan());
    QElapsedTimer clock;
    clock.start();
    // The click must return within 500 ms while the command is still running. Both buttons stay
    // disabled until it ends.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(form.statusLine().Caption(), "Die Einrichtung läuft …");
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    QFile pidFile(bin.filePath("hanging.pid"));
    // The pid file being filled proves that the modify call has started before the responsiveness
    // is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pidFile.exists() && pidFile.size() > 0; }, 5000));
    bool ticked = false;
    // The timer can fire, and the typed "x" can reach Edit1, only while the event loop keeps
    // running during the command.
    QTimer::singleShot(50, [&] { ticked = true; });
    QTest::keyClicks(form.Edit1, "x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 1000));
    EXPECT_EQ(form.Edit1->Text(), "LAN 1x");
    EXPECT_TRUE(dialogs.texts().isEmpty());

    ASSERT_TRUE(boxShown());
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Die Verbindung „LAN 1“ hat die Adresse 192.168.1.25 nicht erhalten. Der Befehl „nmcli "
                          "connection modify \"LAN 1\" ipv4.method manual ipv4.addresses 192.168.1.25/24“ hat nicht "
                          "rechtzeitig geendet und wurde abgebrochen."});
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    // kill with signal 0 only checks for the process; a nonzero result means no process with that
    // id can be reached.
    EXPECT_NE(::kill(pidFile.readAll().trimmed().toInt(), 0), 0);  // the hanging program is gone
    EXPECT_TRUE(form.Button1->isEnabled());
}

// No nmcli script is written, so the listing cannot start. The status line names the package, the
// list stays empty, Button1 stays disabled and no box opens.
TEST_F(NetworkSetupWindow, WithoutNmcliTheWindowSaysWhichPackageIsMissing) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.statusLine().Caption().contains("fehlt"); }, 5000));
    EXPECT_EQ(form.statusLine().Caption(),
              "Das Programm nmcli fehlt; es gehört zum Debian-Paket network-manager. Der "
              "Befehl „nmcli -t -f NAME,TYPE connection show“ wurde nicht ausgeführt.");
    EXPECT_TRUE(form.ListBox1->Items().all().isEmpty());
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// A data folder that cannot be shared is told with the reason (the missing
// program and its Debian package, or net's own error text), and the server
// still takes its address.
TEST_F(NetworkSetupWindow, AServerWhoseShareFailsSaysWhyAndStillTakesItsAddress) {
    nmcli(Modify::Works);
    const QString folder = home.home() + "/daten";
    // The empty pair of quotes is one empty argument shown inside the command text.
    const QString command = "„net usershare add daten " + folder + " \"\" Everyone:R guest_ok=y“";
    const struct {
        const char* net;  // nullptr: not on the PATH
        QString reason;
    } cases[] = {
        {nullptr, "Das Programm net fehlt; es gehört zum Debian-Paket samba-common-bin. Der Befehl " + command +
                      " wurde nicht ausgeführt."},
        {"echo 'net usershare add: cannot share path: usershares are disabled' >&2; exit 255",
         "Der Befehl " + command +
             " ist fehlgeschlagen: net usershare add: cannot share path: usershares are disabled"},
    };
    ASSERT_NO_FATAL_FAILURE(showAndChooseLan());
    for (const auto& c : cases) {
        if (c.net) tool("net", c.net);
        dialogs.clear();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        ASSERT_TRUE(boxShown());
        EXPECT_EQ(dialogs.boxes().first().type, ui::MsgType::Warning);
        EXPECT_EQ(dialogs.texts(), QStringList{"Der Ordner " + folder + " wurde nicht freigegeben. " + c.reason +
                                               "\nDie Verbindung „LAN 1“ hat jetzt die feste Adresse 192.168.1.20 "
                                               "(Maske 255.255.255.0)."});
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.Button2->isEnabled());
    }
}

}  // namespace
