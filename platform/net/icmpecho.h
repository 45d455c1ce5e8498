#pragma once
#include <QByteArray>
#include <QString>

namespace net {

// One ICMP echo request with the data to the host over an unprivileged ICMP
// datagram socket, waiting briefly for the reply. Never fails: a host that
// cannot be resolved, a kernel that does not allow such sockets
// (net.ipv4.ping_group_range) or a missing reply are all ignored.
void sendIcmpEcho(const QString& host, const QByteArray& data, int waitMs = 1000);

}  // namespace net
