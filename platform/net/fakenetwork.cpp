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

}  // namespace net
