#pragma once
// The two-PC set-up: the PC with the timing device (server) shares its data
// folder and gets a fixed address, the PC for entries and printing (client)
// gets one too; and the database alias is created where it is missing.
// The system's tools run beside the program; each step reports to a
// callback with a German text for the operator.

#include "platform/net/commands.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace services {

// Share name of the server's data folder, and the two fixed addresses.
inline const QString dataShareName = QStringLiteral("daten");
inline const QString serverAddress = QStringLiteral("192.168.1.20");
inline const QString clientAddress = QStringLiteral("192.168.1.25");

// The PC's wired network connections, or why none could be listed (the
// tool missing or failing, or no wired connection at all).
struct ConnectionList {
    QStringList names;
    QString problem;  // empty when names were listed
};
void netzwerkverbindungen(const std::function<void(const ConnectionList&)>& done);

// How a set-up went: whether every step worked, and what the operator is
// told (what was done, or which command failed and why).
struct SetupOutcome {
    bool done = false;
    QString text;
};
using SetupDone = std::function<void(const SetupOutcome&)>;

// Shares the folder under the name, read-only or with full access, for
// everybody; a password makes the share refuse guests.
void legeFreigabeAn(const QString& path, const QString& name, const QString& password, bool readOnly,
                    const SetupDone& done);

// The command lines that give the connection the fixed address (mask
// 255.255.255.0) and bring it up with it.
QList<QStringList> addressCommands(const QString& connection, const QString& address);

// Shares the data folder read-only, then gives the connection the server
// address; a share that could not be made is reported and the address
// still set.
void richteServerEin(const QString& connection, const SetupDone& done);
// Gives the connection the client address.
void richteClientEin(const QString& connection, const SetupDone& done);

// What the operator is told about a command that did not work: the command
// line and its own error text, the Debian package of a missing program, or
// that it ran too long and was stopped.
QString commandFailureText(const QStringList& commandLine, const net::CommandResult& result);

// Adds the alias "quirl15" with an empty folder when it has no entry; an
// existing alias is left alone.
void createDatabaseAlias();

}  // namespace services
