#include "output/services/networksetup.h"

#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "platform/net/commands.h"

namespace services {

namespace {

const QString networkManager = QStringLiteral("nmcli");
const QString samba = QStringLiteral("net");
const QString wired = QStringLiteral("802-3-ethernet");

// nmcli's terse output escapes a colon or a backslash inside a field with
// a backslash.
QStringList terseFields(const QString& line) {
    QStringList fields{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line[++i];
        else if (line[i] == QLatin1Char(':'))
            fields << QString();
        else
            fields.last() += line[i];
    }
    return fields;
}

// The tools' results are not part of the set-up's flow; a failure is noted
// in the error log for whoever looks after the PCs.
void runNoted(const QStringList& commandLine) {
    if (!net::systemCommands().run(commandLine.first(), commandLine.mid(1)))
        logs::logError(QStringLiteral("Netzwerk-Einrichtung: ") + commandLine.join(QLatin1Char(' ')) +
                       QStringLiteral(" fehlgeschlagen"));
}

void setAddress(const QString& connection, const QString& address) {
    for (const QStringList& commandLine : addressCommands(connection, address)) runNoted(commandLine);
}

}  // namespace

QStringList netzwerkverbindungen() {
    const std::optional<QString> listing =
        net::systemCommands().run(networkManager, {"-t", "-f", "NAME,TYPE", "connection", "show"});
    QStringList names;
    if (!listing) return names;
    for (const QString& line : listing->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = terseFields(line.trimmed());
        if (fields.size() == 2 && fields[1] == wired) names << fields[0];
    }
    return names;
}

QString noShareToolText() { return QStringLiteral("nix"); }

ShareOutcome legeFreigabeAn(const QString& path, const QString& name, const QString& password, bool readOnly) {
    if (!net::systemCommands().available(samba)) return ShareOutcome::NoShareTool;
    const QString access = readOnly ? QStringLiteral("Everyone:R") : QStringLiteral("Everyone:F");
    const QString guests = password.isEmpty() ? QStringLiteral("guest_ok=y") : QStringLiteral("guest_ok=n");
    return net::systemCommands().run(samba, {"usershare", "add", name, path, QString(), access, guests}).has_value()
               ? ShareOutcome::Created
               : ShareOutcome::Failed;
}

QList<QStringList> addressCommands(const QString& connection, const QString& address) {
    return {{networkManager, "connection", "modify", connection, "ipv4.method", "manual", "ipv4.addresses",
             address + QStringLiteral("/24")},
            {networkManager, "connection", "up", connection}};
}

ShareOutcome shareDataFolder() {
    return legeFreigabeAn(dbase::aliasFolder(QStringLiteral("quirl15")), dataShareName, QString(), true);
}

void richteServerEin(const QString& connection, ShareOutcome share) {
    if (share != ShareOutcome::Created)
        logs::logError(QStringLiteral("Netzwerk-Einrichtung: Freigabe ") + dataShareName +
                       QStringLiteral(" nicht angelegt"));
    setAddress(connection, serverAddress);
}

void richteClientEin(const QString& connection) { setAddress(connection, clientAddress); }

void createDatabaseAlias() {
    const QString alias = QStringLiteral("quirl15");
    if (!dbase::aliasDefined(alias)) dbase::writeAlias(alias, QString());
}

}  // namespace services
