#include "tests/platform/net/dialogueserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

DialogueServer::DialogueServer(QByteArray greeting, Responder responder)
    : greeting_(std::move(greeting)), responder_(std::move(responder)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

DialogueServer::~DialogueServer() {
    ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

QByteArray DialogueServer::received() {
    if (thread_.joinable()) thread_.join();
    return received_;
}

void DialogueServer::serve() {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 10000) <= 0) return;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    ::send(client, greeting_.constData(), size_t(greeting_.size()), MSG_NOSIGNAL);
    QByteArray pending;
    char buffer[4096];
    pollfd reading{client, POLLIN, 0};
    while (::poll(&reading, 1, 10000) > 0) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        received_.append(buffer, n);
        pending.append(buffer, n);
        for (qsizetype end = pending.indexOf("\r\n"); end >= 0; end = pending.indexOf("\r\n")) {
            const QByteArray reply = responder_(pending.left(end));
            pending.remove(0, end + 2);
            if (!reply.isEmpty()) ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
        }
    }
    ::close(client);
}
