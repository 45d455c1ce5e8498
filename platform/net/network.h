#pragma once
// Internet access as the program uses it: whether the PC is online, one
// ICMP echo whose reply nobody evaluates, and an HTTP GET of a small text.
// All calls block the calling thread until they finish or time out.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

namespace net {

// A request that got no usable answer: no connection, a time-out, an HTTP
// status of 400 or above. what() is a German text.
class NetError : public std::runtime_error {
public:
    explicit NetError(const QString& message);
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

class Network {
public:
    virtual ~Network();
    // True when the PC has a way to the internet (a default route).
    virtual bool online() = 0;
    // Sends one echo request with the data to the host. Best effort: every
    // failure is ignored, the reply is not waited for long nor evaluated.
    virtual void ping(const QString& host, const QByteArray& data) = 0;
    // The body of an HTTP GET with the given request headers; redirects are
    // not followed. Throws NetError.
    virtual QByteArray httpGet(const QString& url, const Headers& headers) = 0;
};

// The network in use: the real one unless replaced.
Network& network();
// Replaces the network in use (nullptr: back to the real one); the caller
// keeps ownership.
void setNetwork(Network* replacement);

// Replaces the network in use for the lifetime of the object.
class ScopedNetwork {
public:
    explicit ScopedNetwork(Network& replacement);
    ~ScopedNetwork();
    ScopedNetwork(const ScopedNetwork&) = delete;
    ScopedNetwork& operator=(const ScopedNetwork&) = delete;

private:
    Network* previous_;
};

}  // namespace net
