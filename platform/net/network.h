#pragma once
// Internet access as the program uses it: whether the PC is online, one
// ICMP echo whose reply nobody evaluates, an HTTP GET of a small text, and
// one mail sent after a POP3 log-on.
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

// A mail account on a server: host (with port), user name and password.
struct MailAccount {
    QString host;
    int port = 0;
    QString user;
    QString password;
};

// A plain-text mail with one file attached.
struct MailMessage {
    QString from;
    QString to;
    QString subject;
    QString body;
    QString attachment;  // path of the attached file
};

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
    // Logs on to a POP3 server and off again at once. Throws NetError.
    virtual void pop3Logon(const MailAccount& account) = 0;
    // Sends the mail through the SMTP server (no authentication; the
    // account's user name is not used for it). Throws NetError.
    virtual void sendMail(const MailAccount& server, const MailMessage& message) = 0;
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
