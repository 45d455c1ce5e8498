#include "core/data/mainstate.h"
#include "output/services/networksetup.h"
#include "platform/dbase/database.h"
#include "platform/net/commands.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class NetworkSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { pub_basisordner = home.home(); }
    QString errorLog() const {
        QFile file(home.home() + QStringLiteral("/quirlbahn/Fehlerprotokoll/proto.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    testenv::IsolatedHome home;
    net::FakeSystemCommands commands;
    net::ScopedSystemCommands useCommands{commands};
};

TEST_F(NetworkSetupTest, ListsTheWiredConnectionsWithTheirNamesUnescaped) {
    commands.outputs["nmcli"] =
        "Kabelgebundene Verbindung 1:802-3-ethernet\nWLAN Halle:802-11-wireless\nLAN\\:Zeitnahme:802-3-ethernet\n"
        "lo:loopback\n";
    EXPECT_EQ(services::netzwerkverbindungen(), (QStringList{"Kabelgebundene Verbindung 1", "LAN:Zeitnahme"}));
    EXPECT_EQ(commands.commandLines, QStringList{"nmcli -t -f NAME,TYPE connection show"});

    commands.missingPrograms << "nmcli";
    EXPECT_TRUE(services::netzwerkverbindungen().isEmpty());
}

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
    for (const auto& c : cases) {
        commands.commandLines.clear();
        EXPECT_EQ(services::legeFreigabeAn("/srv/daten", "daten", c.password, c.readOnly),
                  services::ShareOutcome::Created);
        EXPECT_EQ(commands.commandLines, QStringList{c.line});
    }
    commands.failingPrograms << "net";
    EXPECT_EQ(services::legeFreigabeAn("/srv/daten", "daten", "", true), services::ShareOutcome::Failed);

    commands.missingPrograms << "net";
    EXPECT_EQ(services::legeFreigabeAn("/srv/daten", "daten", "", true), services::ShareOutcome::NoShareTool);
}

TEST_F(NetworkSetupTest, ServerSharesTheDataFolderThenTakesItsAddressClientOnlyTakesItsAddress) {
    const QString folder = home.home() + QStringLiteral("/daten");
    QDir().mkpath(folder);
    dbase::writeAlias("quirl15", folder);
    services::richteServerEin("LAN 1", services::shareDataFolder());
    EXPECT_EQ(commands.commandLines,
              (QStringList{"net usershare add daten " + folder + "  Everyone:R guest_ok=y",
                           "nmcli connection modify LAN 1 ipv4.method manual ipv4.addresses 192.168.1.20/24",
                           "nmcli connection up LAN 1"}));
    commands.commandLines.clear();
    services::richteClientEin("LAN 1");
    EXPECT_EQ(commands.commandLines,
              (QStringList{"nmcli connection modify LAN 1 ipv4.method manual ipv4.addresses 192.168.1.25/24",
                           "nmcli connection up LAN 1"}));
}

TEST_F(NetworkSetupTest, FailingToolsStopNothingAndAreNotedInTheErrorLog) {
    commands.failingPrograms << "nmcli";
    services::richteClientEin("LAN 1");
    EXPECT_EQ(commands.commandLines.size(), 2);
    EXPECT_TRUE(errorLog().contains("nmcli connection up LAN 1 fehlgeschlagen")) << errorLog().toStdString();
}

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
