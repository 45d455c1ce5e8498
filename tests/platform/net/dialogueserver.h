#pragma once
// A one-connection line-protocol server on 127.0.0.1 for the mail tests:
// greets, answers every line the client sends through a responder, and keeps
// the whole dialogue as the client sent it.

#include <QByteArray>
#include <functional>
#include <thread>

class DialogueServer {
  public:
    // The responder gets each line (without CR LF) and returns the reply
    // (with its CR LF), or nothing to stay silent.
    using Responder = std::function<QByteArray(const QByteArray& line)>;
    DialogueServer(QByteArray greeting, Responder responder);
    ~DialogueServer();
    DialogueServer(const DialogueServer&) = delete;
    DialogueServer& operator=(const DialogueServer&) = delete;

    int port() const { return port_; }
    // What the client sent; call after the client has finished.
    QByteArray received();

  private:
    void serve();
    int listener_ = -1;
    int port_ = 0;
    QByteArray greeting_;
    Responder responder_;
    QByteArray received_;
    std::thread thread_;
};
