#pragma once
// The two-PC set-up: the PC with the timing device (server) shares its data
// folder and gets a fixed address, the PC for entries and printing (client)
// gets one too; and the database alias is created where it is missing.

#include <QString>
#include <QStringList>

namespace services {

// Share name of the server's data folder, and the two fixed addresses.
inline const QString dataShareName = QStringLiteral("daten");
inline const QString serverAddress = QStringLiteral("192.168.1.20");
inline const QString clientAddress = QStringLiteral("192.168.1.25");

// The names of the PC's wired network connections.
QStringList netzwerkverbindungen();

// Shares the folder under the name, read-only or with full access, for
// everybody; a password makes the share refuse guests.
enum class ShareOutcome { Created, Failed, NoShareTool };
ShareOutcome legeFreigabeAn(const QString& path, const QString& name, const QString& password, bool readOnly);
// What the window says when the PC has no tool for shares: "nix".
QString noShareToolText();

// The command lines that give the connection the fixed address (mask
// 255.255.255.0) and bring it up with it.
QList<QStringList> addressCommands(const QString& connection, const QString& address);

// Shares the data folder read-only.
ShareOutcome shareDataFolder();
// After the data folder was shared (a share not created is noted in the
// error log), gives the connection the server address.
void richteServerEin(const QString& connection, ShareOutcome share);
// Gives the connection the client address.
void richteClientEin(const QString& connection);

// Adds the alias "quirl15" with an empty folder when it has no entry; an
// existing alias is left alone.
void createDatabaseAlias();

}  // namespace services
