/*
 * Tests CurlNetwork's POP3 logon and SMTP sending against a DialogueServer scripted for each test:
 * smtpServer accepts every command and swallows the message text, and pop3Reply accepts a logon
 * only with the expected password. Each test then checks the dialogue exactly as the client sent
 * it, read through received() once the client has finished.
 */
#include "platform/net/curlnetwork.h"
#include "tests/platform/net/dialogueserver.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A mail server that accepts everything; DATA lines are taken silently up
// to the lone dot.
DialogueServer::Responder smtpServer() {
    // The flag is held in a shared_ptr so that every copy of the returned function, as
    // std::function and the wrapping lambdas make, sees one state for the whole dialogue.
    auto inData = std::make_shared<bool>(false);
    return [inData](const QByteArray& line) -> QByteArray {
        // Inside DATA the text lines get no reply, since SMTP answers the message as a whole at
        // its closing dot.
        if (*inData) {
            if (line == ".") {
                *inData = false;
                return "250 queued\r\n";
            }
            return {};
        }
        // A one-line EHLO reply advertises no extensions, so this server offers no STARTTLS.
        if (line.startsWith("EHLO")) return "250 mail.test\r\n";
        if (line == "DATA") {
            *inData = true;
            return "354 go on\r\n";
        }
        if (line == "QUIT") return "221 bye\r\n";
        return "250 ok\r\n";
    };
}

// Refusing CAPA leaves the client without a list of capabilities, STLS among them; any other
// command gets +OK.
QByteArray pop3Reply(const QByteArray& line, const QByteArray& password) {
    if (line.startsWith("PASS")) return line == "PASS " + password ? "+OK in\r\n" : "-ERR denied\r\n";
    if (line == "CAPA") return "-ERR no\r\n";
    return "+OK\r\n";
}

// The account carries a password, which is what makes a POP3 logon with it require TLS.
net::MailAccount account(int port) {
    return {QStringLiteral("127.0.0.1"), port, QStringLiteral("kunde"), QStringLiteral("geheim")};
}

// With an empty password the logon runs in plain text: USER is sent, the session ends with QUIT,
// and no mail is fetched.
TEST(MailTest, PopLogonWithoutPasswordNeedsNoTlsAndLogsOff) {
    DialogueServer server("+OK ready\r\n", [](const QByteArray& line) { return pop3Reply(line, ""); });
    net::CurlNetwork().pop3Logon({QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("kunde"), QString()});
    const QByteArray dialogue = server.received();
    EXPECT_TRUE(dialogue.contains("USER kunde\r\n")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("QUIT\r\n")) << dialogue.constData();
    EXPECT_FALSE(dialogue.contains("RETR")) << dialogue.constData();
}

// A password goes over the line only inside TLS: a server that offers none,
// or offers it and then cannot do it, is refused with a German message
// before the account's name or password is sent.
TEST(MailTest, APasswordIsNeverSentWithoutTls) {
    const DialogueServer::Responder withoutTls = [](const QByteArray& line) { return pop3Reply(line, "geheim"); };
    const DialogueServer::Responder tlsRefused = [](const QByteArray& line) -> QByteArray {
        // A multi-line CAPA reply that offers STLS and USER and ends with a lone dot, after which
        // STLS itself is refused.
        if (line == "CAPA") return "+OK\r\nSTLS\r\nUSER\r\n.\r\n";
        if (line == "STLS") return "-ERR not now\r\n";
        return pop3Reply(line, "geheim");
    };
    // Both servers must lead to the same message and to a dialogue free of USER, PASS, AUTH and
    // the password.
    for (const auto& responder : {withoutTls, tlsRefused}) {
        DialogueServer pop("+OK ready\r\n", responder);
        try {
            net::CurlNetwork().pop3Logon(account(pop.port()));
            ADD_FAILURE() << "logged on without TLS";
        } catch (const net::NetError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "POP3-Anmeldung bei 127.0.0.1 abgelehnt: Der Server bietet keine verschlüsselte Verbindung "
                      "(TLS) an, und das Passwort wird nur verschlüsselt gesendet.");
        }
        // received() is called only after pop3Logon has thrown or returned, so the dialogue is
        // complete.
        const QByteArray dialogue = pop.received();
        for (const char* secret : {"USER", "PASS", "AUTH", "geheim"})
            EXPECT_FALSE(dialogue.contains(secret)) << dialogue.constData();
    }
}

// The mail itself is sent without logging on: TLS where the server offers
// it, and on without it where it then cannot do it.
TEST(MailTest, SmtpAsksForTlsWhereTheServerOffersIt) {
    // An empty log file is enough as the attachment here.
    QTemporaryDir dir;
    QFile log(dir.filePath("proto.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    const DialogueServer::Responder plain = smtpServer();
    DialogueServer smtp("220 mail.test\r\n", [plain](const QByteArray& line) -> QByteArray {
        // A multi-line EHLO reply offering STARTTLS, then refused with 454; the client must go on
        // sending the mail unencrypted.
        if (line.startsWith("EHLO")) return "250-mail.test\r\n250 STARTTLS\r\n";
        if (line == "STARTTLS") return "454 TLS not available\r\n";
        return plain(line);
    });
    net::CurlNetwork().sendMail(account(smtp.port()), {"a@quirl.test", "b@quirl.test", "s", "b", log.fileName()});
    const QByteArray dialogue = smtp.received();
    // MAIL FROM must follow right after the refused STARTTLS line, and no AUTH may appear
    // anywhere, since the mail is sent without logging on.
    EXPECT_TRUE(dialogue.contains("STARTTLS\r\nMAIL FROM:<a@quirl.test>")) << dialogue.constData();
    EXPECT_FALSE(dialogue.contains("AUTH")) << dialogue.constData();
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
    // A subject with non-ASCII letters must arrive as a UTF-8 encoded word in base64, while the
    // plain ASCII body is declared us-ascii.
    EXPECT_TRUE(
        dialogue.contains("Subject: =?UTF-8?B?" + QStringLiteral("Fehlerprotokoll MSC Süd").toUtf8().toBase64()))
        << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("charset=us-ascii")) << dialogue.constData();
    EXPECT_TRUE(dialogue.contains("Fehlerprotokoll Slalom vom 12.12.2026 in der Anlage.")) << dialogue.constData();
    // The attachment is checked as the base64 of the log's whole content, which matches only when
    // the encoding starts at the file's first byte.
    EXPECT_TRUE(dialogue.contains(QByteArray("12.12.2026 10:00:00 Fehler 1\r\n").toBase64())) << dialogue.constData();
}

// What mail servers expect of a message: one date and one message name in
// the header, and the character set of the attached log (the Windows code
// page the program writes it in).
TEST(MailTest, MailCarriesDateMessageIdAndTheCharsetOfTheLog) {
    QTemporaryDir dir;
    QFile log(dir.filePath("proto.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // The byte \xdf is written raw, not as UTF-8; the literal is split so that the following e is
    // not read as a third hex digit of the escape.
    log.write(
        "12.12.2026 10:00:00 Fehler in Stra\xdf"
        "e\r\n");
    log.close();
    DialogueServer server("220 mail.test\r\n", smtpServer());
    net::CurlNetwork().sendMail(account(server.port()), {"a@quirl.test", "b@quirl.test", "s", "b", log.fileName()});
    // fromLatin1 maps each byte to one character, so the raw 8-bit byte cannot disturb the regex
    // matching.
    const QString dialogue = QString::fromLatin1(server.received());
    const QRegularExpression date(R"(\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|)"
                                  R"(Aug|Sep|Oct|Nov|Dec) \d{4} \d\d:\d\d:\d\d [+-]\d{4}\r\n)");
    EXPECT_EQ(dialogue.count(date), 1) << dialogue.toStdString();
    const QRegularExpression id(R"(\r\nMessage-ID: <[0-9a-f-]{36}@quirl\.test>\r\n)");
    EXPECT_EQ(dialogue.count(id), 1) << dialogue.toStdString();
    // Exactly two lines starting with these names rule out a second Date or Message-ID anywhere,
    // such as in the attachment's part header.
    EXPECT_EQ(dialogue.count(QRegularExpression("\r\n(Date|Message-ID): ")), 2) << dialogue.toStdString();
    EXPECT_TRUE(dialogue.contains("Content-Type: text/plain; charset=windows-1252\r\n")) << dialogue.toStdString();
    EXPECT_TRUE(dialogue.contains(QByteArray("12.12.2026 10:00:00 Fehler in Stra\xdf"
                                             "e\r\n")
                                      .toBase64()))
        << dialogue.toStdString();
}

TEST(MailTest, AMissingAttachmentOrARefusedConnectionRaises) {
    DialogueServer server("220 mail.test\r\n", smtpServer());
    EXPECT_THROW(
        net::CurlNetwork().sendMail(account(server.port()), {"a@x.test", "b@x.test", "s", "b", "/nirgends/proto.txt"}),
        net::NetError);
    // The server destroyed at the end of the block frees its port, so the second send finds no
    // listener and must raise NetError as well.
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
