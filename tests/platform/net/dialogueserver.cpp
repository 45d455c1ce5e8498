/*
 * Serves one line-protocol connection on a background thread started by the constructor: it sends
 * the greeting, cuts the input at each CR LF, hands each line to the responder and sends back any
 * non-empty reply. received_ is written only by that thread, and received() joins the thread
 * before reading it. The destructor shuts the listener down first, so a thread still waiting for a
 * client ends before the join.
 */
#include "tests/platform/net/dialogueserver.h"

#include "tests/platform/net/loopbacksocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

DialogueServer::DialogueServer(QByteArray greeting, Responder responder)
    : greeting_(std::move(greeting)), responder_(std::move(responder)) {
    listener_ = listenOnLoopback(&port_);
    thread_ = std::thread([this] { serve(); });
}

// The shutdown makes acceptOneClient return -1, so join does not wait out the ten-second timeout
// when no client ever came.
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
    const int client = acceptOneClient(listener_);
    if (client < 0) return;
    ::send(client, greeting_.constData(), size_t(greeting_.size()), MSG_NOSIGNAL);
    QByteArray pending;
    char buffer[4096];
    pollfd reading{client, POLLIN, 0};
    // Each wait for more input lasts up to ten seconds; a silent client, a closed connection or a
    // failed recv ends the dialogue.
    while (::poll(&reading, 1, 10000) > 0) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        received_.append(buffer, n);
        pending.append(buffer, n);
        // One recv may hold several lines and a line may span two recvs; pending keeps the
        // unfinished tail, so "A\r\nB" answers A and keeps B for later.
        for (qsizetype end = pending.indexOf("\r\n"); end >= 0; end = pending.indexOf("\r\n")) {
            const QByteArray reply = responder_(pending.left(end));
            pending.remove(0, end + 2);
            if (!reply.isEmpty()) ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
        }
    }
    ::close(client);
}
