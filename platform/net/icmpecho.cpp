/*
 * Sends one ICMP echo. The host is resolved to an IPv4 address, a packet is built from an echo
 * header followed by the caller's data, and it is sent over a datagram ICMP socket. At most one
 * reply is read and thrown away if it arrives within the wait. Each step that fails makes the call
 * return quietly.
 */
#include "platform/net/icmpecho.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace net {

namespace {

// Owns a socket descriptor and closes it when the scope ends, so every early return in
// sendIcmpEcho releases it; a negative descriptor is never closed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool resolve(const QString& host, sockaddr_in& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // IPv4 only; the first address found is used.
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found) return false;
    std::memcpy(&address, found->ai_addr, sizeof address);
    ::freeaddrinfo(found);
    return true;
}

std::vector<char> echoPacket(const QByteArray& data) {
    std::vector<char> packet(sizeof(icmphdr) + size_t(data.size()));
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.sequence = htons(1);  // identifier and checksum are the kernel's
    std::memcpy(packet.data(), &header, sizeof header);
    std::memcpy(packet.data() + sizeof header, data.constData(), size_t(data.size()));
    return packet;
}

}  // namespace

void sendIcmpEcho(const QString& host, const QByteArray& data, int waitMs) {
    sockaddr_in address{};
    if (!resolve(host, address)) return;
    Descriptor socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP));
    if (socket.get() < 0) return;
    const std::vector<char> packet = echoPacket(data);
    if (::sendto(socket.get(), packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address) <
        0)
        return;
    pollfd wait{socket.get(), POLLIN, 0};
    // poll returns 0 on time-out and -1 on error, so the socket is read only when a reply is ready
    // and the call blocks for at most waitMs.
    if (::poll(&wait, 1, waitMs) > 0) {
        char reply[1500];
        [[maybe_unused]] const ssize_t ignored = ::recv(socket.get(), reply, sizeof reply, 0);
    }
}

}  // namespace net
