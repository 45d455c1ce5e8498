#pragma once
// The online state: the PC counts as connected when it has a default route.
#include <QString>

// True when the kernel's IPv4 routing table (/proc/net/route) holds a
// default route that is up. An unreadable table counts as offline.
bool internetVerbunden();

namespace shell {

// The same test over the text of a routing table in the /proc/net/route
// layout (header line, then tab-separated Iface, Destination, Gateway,
// Flags, ... in hexadecimal).
bool hasDefaultRoute(const QString& routeTable);
// Reads the table from another file (tests).
bool onlineByRouteFile(const QString& routeFile);

}  // namespace shell
