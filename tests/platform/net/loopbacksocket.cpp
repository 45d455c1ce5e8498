#include "tests/platform/net/loopbacksocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

int listenOnLoopback(int* port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Value-initialising leaves sin_port at 0, which has bind take a free port; getsockname then
    // reads the port chosen.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return listener;
}

int acceptOneClient(int listener) {
    pollfd waiting{listener, POLLIN, 0};
    // On a timeout or a failed poll no accept is tried.
    if (::poll(&waiting, 1, 10000) <= 0) return -1;
    return ::accept(listener, nullptr, nullptr);
}
