/*
 * Tests sendeFehlerprotokoll against a fake network. It logs on to a POP3 server first, then sends
 * the error log file as an attachment over SMTP. Subject and body are built from the organiser,
 * print title and date in the main state. Servers, account and addresses come from the
 * [Fehlerbericht] section of qbeinstellungen.ini in the isolated config folder, with defaults
 * under a reserved domain when the file is missing. makerMail accepts a host:port form, and
 * mailOutcomeText turns the outcome into the operator's message.
 */
#include "output/services/errormail.h"
#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "platform/net/fakenetwork.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ErrorMailTest : public ::testing::Test {
  protected:
    // The base folder is the isolated home, so the attachment path is predictable. The organiser,
    // title and date feed the subject and body checked below.
    void SetUp() override {
        pub_basisordner = home.home();
        pub_veranstalter = QStringLiteral("MSC Süd");
        pub_vatitel_druck = QStringLiteral("Jugendkart-Slalom");
        pub_vadatum = QStringLiteral("12.12.2026");
    }
    testenv::IsolatedHome home;
    net::FakeNetwork network;
    // Makes the fake the network in use for the test. Declared after network, it is destroyed
    // first, so the fake is never left installed after it is gone.
    net::ScopedNetwork useNetwork{network};
};

TEST_F(ErrorMailTest, LogsOnToPop3ThenSendsTheLogToTheMaker) {
    const services::MailOutcome outcome = services::sendeFehlerprotokoll();
    // Without a port in the settings, POP3 uses 110 and SMTP uses 25.
    ASSERT_EQ(network.pop3Logons.size(), 1);
    EXPECT_EQ(network.pop3Logons[0].port, 110);
    ASSERT_EQ(network.mails.size(), 1);
    const auto& [server, mail] = network.mails[0];
    EXPECT_EQ(server.port, 25);
    // Without a settings file every name lies under the reserved domain.
    EXPECT_EQ(network.pop3Logons[0].host, QStringLiteral("pop.quirlbahn.example"));
    EXPECT_EQ(server.host, QStringLiteral("smtp.quirlbahn.example"));
    EXPECT_EQ(mail.from, QStringLiteral("fehlerbericht@quirlbahn.example"));
    EXPECT_EQ(mail.to, QStringLiteral("support@quirlbahn.example"));
    EXPECT_EQ(mail.subject, QStringLiteral("Fehlerprotokoll MSC Süd"));
    EXPECT_EQ(mail.body, QStringLiteral("Fehlerprotokoll Jugendkart-Slalom vom 12.12.2026 in der Anlage."));
    // The attachment is the log file under the base folder at quirlbahn/Fehlerprotokoll/proto.txt.
    EXPECT_EQ(mail.attachment, home.home() + QStringLiteral("/quirlbahn/Fehlerprotokoll/proto.txt"));
    EXPECT_EQ(services::mailOutcomeText(outcome), QStringLiteral("Fehlerprotokoll gesendet !"));
}

TEST_F(ErrorMailTest, TheMakersAccountComesFromTheSettingsFile) {
    QDir().mkpath(home.configDir());
    QFile ini(home.configDir() + QStringLiteral("/qbeinstellungen.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // CRLF line ends, as in a Windows ini file. Konto and Passwort become the POP3 logon's user
    // and password.
    ini.write(
        "[Fehlerbericht]\r\nPOP3=pop.example.test\r\nSMTP=smtp.example.test\r\nKonto=kart\r\nPasswort=s3cret\r\n"
        "Absender=von@example.test\r\nEmpfaenger=an@example.test\r\n");
    ini.close();
    services::sendeFehlerprotokoll();
    ASSERT_EQ(network.mails.size(), 1);
    EXPECT_EQ(network.pop3Logons[0].host, QStringLiteral("pop.example.test"));
    EXPECT_EQ(network.pop3Logons[0].user, QStringLiteral("kart"));
    EXPECT_EQ(network.pop3Logons[0].password, QStringLiteral("s3cret"));
    EXPECT_EQ(network.mails[0].first.host, QStringLiteral("smtp.example.test"));
    EXPECT_EQ(network.mails[0].second.from, QStringLiteral("von@example.test"));
    EXPECT_EQ(network.mails[0].second.to, QStringLiteral("an@example.test"));
}

// The maker's servers may listen on other ports than the standard ones.
TEST_F(ErrorMailTest, AServerMayBeGivenWithItsPort) {
    QDir().mkpath(home.configDir());
    QFile ini(home.configDir() + QStringLiteral("/qbeinstellungen.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fehlerbericht]\r\nPOP3=pop.example.test:995\r\nSMTP=smtp.example.test:587\r\n");
    ini.close();
    // makerMail splits a trailing ":port" off each server name and uses it in place of the
    // standard port.
    const services::MakerMail maker = services::makerMail();
    EXPECT_EQ(maker.pop3.host, QStringLiteral("pop.example.test"));
    EXPECT_EQ(maker.pop3.port, 995);
    EXPECT_EQ(maker.smtp.host, QStringLiteral("smtp.example.test"));
    EXPECT_EQ(maker.smtp.port, 587);
}

// A failed POP3 logon does not stop sending, and the outcome still reads as sent. pop3Fails stays
// set below, so only the SMTP failure changes the message.
TEST_F(ErrorMailTest, AFailedPop3LogonIsIgnoredAFailedSendingIsReported) {
    network.pop3Fails = true;
    const services::MailOutcome despitePop3 = services::sendeFehlerprotokoll();
    EXPECT_EQ(network.mails.size(), 1);
    EXPECT_EQ(services::mailOutcomeText(despitePop3), QStringLiteral("Fehlerprotokoll gesendet !"));

    network.smtpFails = true;
    EXPECT_EQ(services::mailOutcomeText(services::sendeFehlerprotokoll()),
              QStringLiteral("Protokollversand fehlgeschlagen; Verbindung zum Internet prüfen!"));
}

}  // namespace
