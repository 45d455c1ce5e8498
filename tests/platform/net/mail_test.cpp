#include "platform/net/curlnetwork.h"
#include "tests/platform/net/dialogueserver.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A mail server that accepts everything; DATA lines are taken silently up
// to the lone dot.
DialogueServer::Responder smtpServer() {
    auto inData = std::make_shared<bool>(false);
    return [inData](const QByteArray& line) -> QByteArray {
        if (*inData) {
            if (line == ".") {
                *inData = false;
                return "250 queued\r\n";
            }
            return {};
        }
        if (line.startsWith("EHLO")) return "250 mail.test\r\n";
        if (line == "DATA") {
            *inData = true;
            return "354 go on\r\n";
        }
        if (line == "QUIT") return "221 bye\r\n";
        return "250 ok\r\n";
    };
}

QByteArray pop3Reply(const QByteArray& line, const QByteArray& password) {
    if (line.startsWith("PASS")) return line == "PASS " + password ? "+OK in\r\n" : "-ERR denied\r\n";
    if (line == "CAPA") return "-ERR no\r\n";
    return "+OK\r\n";
}

net::MailAccount account(int port) {
    return {QStringLiteral("127.0.0.1"), port, QStringLiteral("kunde"), QStringLiteral("geheim")};
}

TEST(MailTest, PopLogonSendsUserAndPasswordAndLogsOff) {
    DialogueServer server("+OK ready\r\n", [](const QByteArray& line) { return pop3Reply(line, "geheim"); });
    net::CurlNetwork().pop3Logon(account(server.port()));
    const QByteArray dialogue = server.received();
    EXPECT_TRUE(dialogue.contains("USER kunde\r\nPASS geheim\r\n")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("QUIT\r\n")) << dialogue.constData();
    EXPECT_FALSE(dialogue.contains("RETR")) << dialogue.constData();
}

// A server that offers TLS is asked for it before the password is sent; one
// that then cannot do it still gets the mail (the password only where it
// offered no TLS at all is the old way, see the tests above).
TEST(MailTest, PopAndSmtpAskForTlsWhereTheServerOffersIt) {
    DialogueServer pop("+OK ready\r\n", [](const QByteArray& line) -> QByteArray {
        if (line == "CAPA") return "+OK\r\nSTLS\r\nUSER\r\n.\r\n";
        if (line == "STLS") return "-ERR not now\r\n";
        return pop3Reply(line, "geheim");
    });
    net::CurlNetwork().pop3Logon(account(pop.port()));
    EXPECT_TRUE(pop.received().startsWith("CAPA\r\nSTLS\r\n")) << pop.received().constData();

    QTemporaryDir dir;
    QFile log(dir.filePath("proto.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    const DialogueServer::Responder plain = smtpServer();
    DialogueServer smtp("220 mail.test\r\n", [plain](const QByteArray& line) -> QByteArray {
        if (line.startsWith("EHLO")) return "250-mail.test\r\n250 STARTTLS\r\n";
        if (line == "STARTTLS") return "454 TLS not available\r\n";
        return plain(line);
    });
    net::CurlNetwork().sendMail(account(smtp.port()), {"a@quirl.test", "b@quirl.test", "s", "b", log.fileName()});
    const QByteArray dialogue = smtp.received();
    EXPECT_TRUE(dialogue.contains("STARTTLS\r\nMAIL FROM:<a@quirl.test>")) << dialogue.constData();
}

TEST(MailTest, RefusedPopLogonRaises) {
    DialogueServer server("+OK ready\r\n", [](const QByteArray& line) { return pop3Reply(line, "anders"); });
    EXPECT_THROW(net::CurlNetwork().pop3Logon(account(server.port())), net::NetError);
}

TEST(MailTest, MailCarriesAddressesSubjectBodyAndTheAttachedFile) {
    QTemporaryDir dir;
    QFile log(dir.filePath("proto.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("12.12.2026 10:00:00 Fehler 1\r\n");
    log.close();
    DialogueServer server("220 mail.test\r\n", smtpServer());
    net::CurlNetwork().sendMail(
        account(server.port()),
        {"a@quirl.test", "b@quirl.test", QStringLiteral("Fehlerprotokoll MSC Süd"),
         QStringLiteral("Fehlerprotokoll Slalom vom 12.12.2026 in der Anlage."), log.fileName()});
    const QByteArray dialogue = server.received();
    EXPECT_TRUE(dialogue.contains("MAIL FROM:<a@quirl.test>")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("RCPT TO:<b@quirl.test>")) << dialogue.constData();
    EXPECT_TRUE(
        dialogue.contains("Subject: =?UTF-8?B?" + QStringLiteral("Fehlerprotokoll MSC Süd").toUtf8().toBase64()))
        << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("charset=us-ascii")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("Fehlerprotokoll Slalom vom 12.12.2026 in der Anlage.")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains(QByteArray("12.12.2026 10:00:00 Fehler 1\r\n").toBase64())) << dialogue.constData();
}

TEST(MailTest, AMissingAttachmentOrARefusedConnectionRaises) {
    DialogueServer server("220 mail.test\r\n", smtpServer());
    EXPECT_THROW(
        net::CurlNetwork().sendMail(account(server.port()), {"a@x.test", "b@x.test", "s", "b", "/nirgends/proto.txt"}),
        net::NetError);
    int closedPort = 0;
    {
        DialogueServer gone("220 x\r\n", smtpServer());
        closedPort = gone.port();
    }
    QTemporaryDir dir;
    QFile log(dir.filePath("proto.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    EXPECT_THROW(net::CurlNetwork().sendMail(account(closedPort), {"a@x.test", "b@x.test", "s", "b", log.fileName()}),
                 net::NetError);
}

}  // namespace
