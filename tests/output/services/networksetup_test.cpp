// The set-up's steps over recorded commands: which command lines run in
// which order, and what the operator is told.
#include "output/services/networksetup.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "platform/net/commands.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace {

// Records every command line through a FakeSystemCommands installed for the test's lifetime.
// Outputs, failures and missing programs are scripted per test on the same object.
class NetworkSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { pub_basisordner = home.home(); }
    // Reads the error log under the isolated home. A missing file gives an empty string, so a test
    // sees "no log" instead of an error.
    QString errorLog() const {
        QFile file(home.home() + QStringLiteral("/quirlbahn/Fehlerprotokoll/proto.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // Runs a step and waits for its report.
    template <class Result, class Step>
    Result reportOf(const Step& step) {
        std::optional<Result> got;
        step([&](const Result& r) { got = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 5000));
        return got.value_or(Result{});
    }
    services::SetupOutcome setup(const std::function<void(const services::SetupDone&)>& step) {
        return reportOf<services::SetupOutcome>(step);
    }
    testenv::IsolatedHome home;
    net::FakeSystemCommands commands;
    // Declared after commands, so the scope ends and uninstalls the fake before the fake itself is
    // destroyed.
    net::ScopedSystemCommands useCommands{commands};
};

// nmcli -t prints NAME:TYPE lines and escapes a colon inside a name as "\:". Only 802-3-ethernet
// lines are kept, and the escape is undone, so "LAN\:Zeitnahme" becomes "LAN:Zeitnahme". Wireless
// and loopback entries are dropped.
TEST_F(NetworkSetupTest, ListsTheWiredConnectionsWithTheirNamesUnescaped) {
    commands.outputs["nmcli"] =
        "Kabelgebundene Verbindung 1:802-3-ethernet\nWLAN Halle:802-11-wireless\nLAN\\:Zeitnahme:802-3-ethernet\n"
        "lo:loopback\n";
    const auto list = reportOf<services::ConnectionList>(services::netzwerkverbindungen);
    EXPECT_EQ(list.names, (QStringList{"Kabelgebundene Verbindung 1", "LAN:Zeitnahme"}));
    EXPECT_EQ(list.problem, "");
    EXPECT_EQ(commands.commandLines, QStringList{"nmcli -t -f NAME,TYPE connection show"});
}

// An empty list always comes with the reason.
TEST_F(NetworkSetupTest, NoListedConnectionIsExplained) {
    const struct {
        const char* missing;
        const char* failing;
        const char* output;
        const char* problem;
    } cases[] = {
        {"nmcli", nullptr, "", "Das Programm nmcli fehlt; es gehört zum Debian-Paket network-manager."},
        {nullptr, "Fehler: NetworkManager läuft nicht.", "",
         "Der Befehl „nmcli -t -f NAME,TYPE connection show“ ist fehlgeschlagen: Fehler: NetworkManager läuft nicht."},
        {nullptr, nullptr, "WLAN Halle:802-11-wireless\n", "Dieser Rechner hat keine kabelgebundene Verbindung."},
    };
    for (const auto& c : cases) {
        // Each case resets the missing programs, failures and output, so nothing from the previous
        // case carries over.
        commands.missingPrograms = c.missing ? QStringList{c.missing} : QStringList();
        commands.failing.clear();
        if (c.failing) commands.failing["nmcli"] = QString::fromUtf8(c.failing);
        commands.outputs["nmcli"] = c.output;
        const auto list = reportOf<services::ConnectionList>(services::netzwerkverbindungen);
        EXPECT_TRUE(list.names.isEmpty());
        // startsWith, because the problem text may go on after the reason.
        EXPECT_TRUE(list.problem.startsWith(QString::fromUtf8(c.problem))) << list.problem.toStdString();
    }
}

// R shares read-only and F fully. guest_ok=y without a password and n with one. The double blank
// in the expected line is an empty argument, which the failure text below shows quoted as \"\".
TEST_F(NetworkSetupTest, SharesReadOnlyOrFullForGuestsUnlessAPasswordIsGiven) {
    const struct {
        bool readOnly;
        const char* password;
        const char* line;
    } cases[] = {
        {true, "", "net usershare add daten /srv/daten  Everyone:R guest_ok=y"},
        {false, "", "net usershare add daten /srv/daten  Everyone:F guest_ok=y"},
        {true, "kart", "net usershare add daten /srv/daten  Everyone:R guest_ok=n"},
    };
    // Cleared so each case compares only its own command line.
    for (const auto& c : cases) {
        commands.commandLines.clear();
        const auto outcome = setup([&](const services::SetupDone& done) {
            services::legeFreigabeAn("/srv/daten", "daten", c.password, c.readOnly, done);
        });
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.text, "Der Ordner /srv/daten ist als „daten“ freigegeben.");
        EXPECT_EQ(commands.commandLines, QStringList{c.line});
    }
}

// A share that cannot be made says why: the tool's own error text, or the
// missing tool with the Debian package that brings it.
TEST_F(NetworkSetupTest, AShareThatCannotBeMadeSaysWhy) {
    const auto share = [&] {
        return setup(
            [](const services::SetupDone& done) { services::legeFreigabeAn("/srv/daten", "daten", "", true, done); });
    };
    // The fake returns this text as net's error output, and it reappears verbatim after "ist
    // fehlgeschlagen:" in the outcome.
    commands.failing["net"] =
        "net usershare add: cannot share path /srv/daten as we are restricted to only sharing "
        "directories we own.";
    services::SetupOutcome outcome = share();
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.text,
              "Der Ordner /srv/daten wurde nicht freigegeben. Der Befehl „net usershare add daten "
              "/srv/daten \"\" Everyone:R guest_ok=y“ ist fehlgeschlagen: net usershare add: cannot "
              "share path /srv/daten as we are restricted to only sharing directories we own.");
    // With net missing, the text names the program and its package; contains is used because other
    // wording surrounds it.
    commands.missingPrograms << "net";
    outcome = share();
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.text.contains("Das Programm net fehlt; es gehört zum Debian-Paket samba-common-bin."))
        << outcome.text.toStdString();
}

// The alias gives the server step its folder. The server shares it as "daten" read-only, then sets
// a fixed address and brings the connection up. The client does only the address steps with its
// own address. The outcome text has one line per step.
TEST_F(NetworkSetupTest, ServerSharesTheDataFolderThenTakesItsAddressClientOnlyTakesItsAddress) {
    const QString folder = home.home() + QStringLiteral("/daten");
    QDir().mkpath(folder);
    dbase::writeAlias("quirl15", folder);
    services::SetupOutcome outcome =
        setup([](const services::SetupDone& done) { services::richteServerEin("LAN 1", done); });
    EXPECT_EQ(commands.commandLines,
              (QStringList{"net usershare add daten " + folder + "  Everyone:R guest_ok=y",
                           "nmcli connection modify LAN 1 ipv4.method manual ipv4.addresses 192.168.1.20/24",
                           "nmcli connection up LAN 1"}));
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.text, "Der Ordner " + folder +
                                " ist als „daten“ freigegeben.\nDie Verbindung „LAN 1“ hat jetzt die feste "
                                "Adresse 192.168.1.20 (Maske 255.255.255.0).");
    commands.commandLines.clear();
    outcome = setup([](const services::SetupDone& done) { services::richteClientEin("LAN 1", done); });
    EXPECT_EQ(commands.commandLines,
              (QStringList{"nmcli connection modify LAN 1 ipv4.method manual ipv4.addresses 192.168.1.25/24",
                           "nmcli connection up LAN 1"}));
    EXPECT_TRUE(outcome.done);
}

// A connection that could not be changed is not brought up; the failure is
// told and noted in the error log.
TEST_F(NetworkSetupTest, AFailingCommandStopsTheStepsAndIsReported) {
    // The first nmcli call fails, so only the modify line is recorded and "up" never runs. The
    // text prefixes commandFailureText, which quotes "LAN 1" although the recorded line does not.
    // The failure is also written to the error log after "Netzwerk-Einrichtung:".
    commands.failing["nmcli"] = "Fehler: Unbekannte Verbindung „LAN 1“.";
    const auto outcome = setup([](const services::SetupDone& done) { services::richteClientEin("LAN 1", done); });
    EXPECT_EQ(commands.commandLines.size(), 1);
    EXPECT_FALSE(outcome.done);
    const QString failure =
        "Der Befehl „nmcli connection modify \"LAN 1\" ipv4.method manual ipv4.addresses "
        "192.168.1.25/24“ ist fehlgeschlagen: Fehler: Unbekannte Verbindung „LAN 1“.";
    EXPECT_EQ(outcome.text, "Die Verbindung „LAN 1“ hat die Adresse 192.168.1.25 nicht erhalten. " + failure);
    EXPECT_TRUE(errorLog().contains("Netzwerk-Einrichtung: Der Befehl")) << errorLog().toStdString();
}

// commandFailureText quotes the line with arguments containing blanks in double quotes and words
// the ending. For a finished command, it uses the output without its trailing newline when there
// is any, otherwise "Rückgabewert" with the exit code.
TEST(CommandFailureText, SaysHowTheCommandEnded) {
    using Ending = net::CommandResult::Ending;
    const auto ended = [](Ending ending, int exitCode = 0, const QString& output = {}) {
        net::CommandResult r;
        r.ending = ending;
        r.exitCode = exitCode;
        r.output = output;
        return r;
    };
    const QStringList line{"nmcli", "connection", "up", "LAN 1"};
    const struct {
        net::CommandResult result;
        const char* text;
    } cases[] = {
        {ended(Ending::TimedOut),
         "Der Befehl „nmcli connection up \"LAN 1\"“ hat nicht rechtzeitig geendet und "
         "wurde abgebrochen."},
        {ended(Ending::NotStarted), "Der Befehl „nmcli connection up \"LAN 1\"“ konnte nicht gestartet werden."},
        {ended(Ending::Finished, 4), "Der Befehl „nmcli connection up \"LAN 1\"“ ist fehlgeschlagen: Rückgabewert 4"},
        {ended(Ending::Finished, 1, "nur Ausgabe\n"),
         "Der Befehl „nmcli connection up \"LAN 1\"“ ist fehlgeschlagen: nur Ausgabe"},
    };
    for (const auto& c : cases) EXPECT_EQ(services::commandFailureText(line, c.result), QString::fromUtf8(c.text));
}

// createDatabaseAlias adds quirl15 only when it has no entry. The first call leaves an entry
// without a folder, so aliasFolder throws. After writeAlias sets a folder, a second call leaves it
// unchanged.
TEST_F(NetworkSetupTest, TheAliasIsAddedOnlyWhenItHasNoEntry) {
    services::createDatabaseAlias();
    EXPECT_TRUE(dbase::aliasDefined("quirl15"));
    EXPECT_THROW(dbase::aliasFolder("quirl15"), dbase::EDatabaseError);  // still to be completed

    const QString folder = home.home();
    dbase::writeAlias("quirl15", folder);
    services::createDatabaseAlias();
    EXPECT_EQ(dbase::aliasFolder("quirl15"), folder);
}

}  // namespace
