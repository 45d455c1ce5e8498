#pragma once
// The real network: the default route for the online state, an unprivileged
// ICMP datagram socket for the echo, libcurl for HTTP, POP3 and SMTP.

#include "platform/net/network.h"

namespace net {

class CurlNetwork : public Network {
  public:
    // Connecting may take 5 s, the whole request 10 s: the request blocks
    // the thread that makes it while it runs.
    static constexpr long defaultConnectTimeoutMs = 5000;
    static constexpr long defaultTotalTimeoutMs = 10000;
    explicit CurlNetwork(long connectTimeoutMs = defaultConnectTimeoutMs, long totalTimeoutMs = defaultTotalTimeoutMs);

    bool online() override;
    void ping(const QString& host, const QByteArray& data) override;
    QByteArray httpGet(const QString& url, const Headers& headers) override;
    void pop3Logon(const MailAccount& account) override;
    void sendMail(const MailAccount& server, const MailMessage& message) override;

  private:
    long connectTimeoutMs_;
    long totalTimeoutMs_;
};

}  // namespace net
