#pragma once
// A network for tests: online or not as told, records every ping and
// request, answers GETs with a given body or a failure.

#include "platform/net/network.h"

#include <QStringList>
#include <optional>

namespace net {

class FakeNetwork : public Network {
  public:
    bool isOnline = false;
    // The body of every GET; nothing makes each GET fail with NetError.
    std::optional<QByteArray> body;

    struct Request {
        QString url;
        Headers headers;
    };
    QList<Request> requests;
    QStringList pingedHosts;
    QList<QByteArray> pingData;
    // Mail: every log-on and every mail sent; a failure makes the call throw.
    QList<MailAccount> pop3Logons;
    bool pop3Fails = false;
    QList<QPair<MailAccount, MailMessage>> mails;
    bool smtpFails = false;

    bool online() override;
    void ping(const QString& host, const QByteArray& data) override;
    QByteArray httpGet(const QString& url, const Headers& headers) override;
    void pop3Logon(const MailAccount& account) override;
    void sendMail(const MailAccount& server, const MailMessage& message) override;
};

}  // namespace net
