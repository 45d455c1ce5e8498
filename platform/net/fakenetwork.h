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

    bool online() override;
    void ping(const QString& host, const QByteArray& data) override;
    QByteArray httpGet(const QString& url, const Headers& headers) override;
};

}  // namespace net
