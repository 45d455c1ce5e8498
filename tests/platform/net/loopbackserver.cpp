/*
 * Serves a single HTTP request on a background thread started by the constructor: it reads up to
 * the empty line that ends the header, sends the fixed response and closes. request() and the
 * destructor both join that thread, so request_ is read only once the exchange is over.
 */
#include "tests/platform/net/loopbackserver.h"

#include "tests/platform/net/loopbacksocket.h"

#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(QByteArray response) : response_(std::move(response)) {
    listener_ = listenOnLoopback(&port_);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

QByteArray LoopbackServer::request() {
    if (thread_.joinable()) thread_.join();
    return request_;
}

void LoopbackServer::serve() {
    const int client = acceptOneClient(listener_);
    if (client < 0) return;
    char buffer[4096];
    // Only the header is awaited; a request body is neither waited for nor required.
    while (!request_.contains("\r\n\r\n")) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request_.append(buffer, n);
    }
    ::send(client, response_.constData(), size_t(response_.size()), MSG_NOSIGNAL);
    ::shutdown(client, SHUT_WR);
    ::close(client);
}
