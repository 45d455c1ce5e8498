#pragma once
// A one-request HTTP server on 127.0.0.1 for the tests: answers the first
// connection with a fixed response and keeps the request's text.

#include <QByteArray>
#include <thread>

class LoopbackServer {
  public:
    explicit LoopbackServer(QByteArray response);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // The request as received; call after the client has finished.
    QByteArray request();

  private:
    void serve();
    int listener_ = -1;
    int port_ = 0;
    QByteArray response_;
    QByteArray request_;
    std::thread thread_;
};
