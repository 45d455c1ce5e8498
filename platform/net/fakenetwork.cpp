/*
 * Test double that answers each call from its public fields and records the call in a list, so a
 * test sets the answers first and reads the lists afterwards.
 */
#include "platform/net/fakenetwork.h"

namespace net {

bool FakeNetwork::online() { return isOnline; }

void FakeNetwork::ping(const QString& host, const QByteArray& data) {
    pingedHosts << host;
    pingData << data;
}

QByteArray FakeNetwork::httpGet(const QString& url, const Headers& headers) {
    requests.append({url, headers});
    if (!body) throw NetError(QStringLiteral("Abruf von %1 fehlgeschlagen").arg(url));
    return *body;
}

void FakeNetwork::pop3Logon(const MailAccount& account) {
    pop3Logons.append(account);
    if (pop3Fails) throw NetError(QStringLiteral("POP3-Anmeldung bei %1 fehlgeschlagen").arg(account.host));
}

// A failing send throws before anything is recorded, while pop3Logon and httpGet record first, so
// mails holds only mails that went out.
void FakeNetwork::sendMail(const MailAccount& server, const MailMessage& message) {
    if (smtpFails) throw NetError(QStringLiteral("Versand über %1 fehlgeschlagen").arg(server.host));
    mails.append({server, message});
}

}  // namespace net
