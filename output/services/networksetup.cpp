/*
 * Sets up the two-PC network by running nmcli and the samba tool "net" through
 * net::systemCommands, with each result going to a callback instead of being returned. Steps chain
 * through these callbacks. runInOrder starts the next command line only from the completion of the
 * one before, and richteServerEin nests the address step inside the share step's callback, so both
 * texts are joined at the end. A failed command becomes a German operator text through
 * commandFailureText; inside runInOrder it is also written to the error log.
 */
#include "output/services/networksetup.h"

#include "core/logs/logs.h"
#include "platform/dbase/database.h"

namespace services {

namespace {

const QString networkManager = QStringLiteral("nmcli");
const QString samba = QStringLiteral("net");
const QString wired = QStringLiteral("802-3-ethernet");

// The Debian package that brings each tool.
QString packageOf(const QString& program) {
    // Any program other than the samba tool is taken to be nmcli.
    return program == samba ? QStringLiteral("samba-common-bin") : QStringLiteral("network-manager");
}

// nmcli's terse output escapes a colon or a backslash inside a field with
// a backslash.
QStringList terseFields(const QString& line) {
    // The list starts with one empty field, so a line without a colon yields one field and each
    // unescaped colon adds another. For example, "a\:b:802-3-ethernet" yields "a:b" and
    // "802-3-ethernet".
    QStringList fields{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line[++i];
        else if (line[i] == QLatin1Char(':'))
            fields << QString();
        else
            fields.last() += line[i];
    }
    return fields;
}

// The command line as the operator would type it: an argument with blanks,
// or an empty one, between double quotes.
QString shown(const QStringList& commandLine) {
    QStringList words;
    // The quotes exist only in the text shown; the program gets the plain arguments. The empty
    // comment argument of the share command appears as "".
    for (const QString& word : commandLine)
        words << (word.isEmpty() || word.contains(QLatin1Char(' ')) ? QLatin1Char('"') + word + QLatin1Char('"')
                                                                    : word);
    return words.join(QLatin1Char(' '));
}

// Runs the command lines one after another and stops at the first that
// does not work; done gets its failure text, or nothing when all worked.
// A failure is also noted in the error log for whoever looks after the PCs.
void runInOrder(QList<QStringList> commandLines, const std::function<void(const QString& failure)>& done) {
    // An empty list ends the chain with an empty failure text, which the callers read as success.
    if (commandLines.isEmpty()) {
        done(QString());
        return;
    }
    // The remaining lines, this line and done are captured by value, so they outlive this call
    // while the command runs.
    const QStringList line = commandLines.takeFirst();
    net::systemCommands().start(line.first(), line.mid(1),
                                [line, commandLines, done](const net::CommandResult& result) {
                                    if (result.succeeded()) {
                                        // The next line starts only after this one has succeeded.
                                        // If "connection modify" fails, "connection up" is never
                                        // started.
                                        runInOrder(commandLines, done);
                                        return;
                                    }
                                    const QString failure = commandFailureText(line, result);
                                    logs::logError(QStringLiteral("Netzwerk-Einrichtung: ") + failure);
                                    done(failure);
                                });
}

void setAddress(const QString& connection, const QString& address, const SetupDone& done) {
    // Address commands either all succeed or report the first failure together with the connection
    // and address.
    runInOrder(addressCommands(connection, address), [connection, address, done](const QString& failure) {
        if (!failure.isEmpty()) {
            done({false, QStringLiteral("Die Verbindung „%1“ hat die Adresse %2 nicht erhalten. %3")
                             .arg(connection, address, failure)});
            return;
        }
        // The mask in the text matches the "/24" written by addressCommands.
        done({true, QStringLiteral("Die Verbindung „%1“ hat jetzt die feste Adresse %2 (Maske 255.255.255.0).")
                        .arg(connection, address)});
    });
}

}  // namespace

QString commandFailureText(const QStringList& commandLine, const net::CommandResult& result) {
    const QString command = shown(commandLine);
    switch (result.ending) {
        case net::CommandResult::Ending::Missing:
            return QStringLiteral(
                       "Das Programm %1 fehlt; es gehört zum Debian-Paket %2. Der Befehl „%3“ wurde "
                       "nicht ausgeführt.")
                .arg(commandLine.first(), packageOf(commandLine.first()), command);
        case net::CommandResult::Ending::NotStarted:
            return QStringLiteral("Der Befehl „%1“ konnte nicht gestartet werden.").arg(command);
        case net::CommandResult::Ending::TimedOut:
            return QStringLiteral("Der Befehl „%1“ hat nicht rechtzeitig geendet und wurde abgebrochen.").arg(command);
        case net::CommandResult::Ending::Finished: break;
    }
    // For a finished command that failed, standard error is preferred, then standard output, then
    // the exit code. A command that exits with 4 and prints nothing gives "Rückgabewert 4".
    QString reason = result.errors.trimmed();
    if (reason.isEmpty()) reason = result.output.trimmed();
    if (reason.isEmpty()) reason = QStringLiteral("Rückgabewert %1").arg(result.exitCode);
    return QStringLiteral("Der Befehl „%1“ ist fehlgeschlagen: %2").arg(command, reason);
}

void netzwerkverbindungen(const std::function<void(const ConnectionList&)>& done) {
    // With -t and -f NAME,TYPE, each output line is "name:type" in terse form, with escaped colons
    // inside the name.
    const QStringList line{networkManager, "-t", "-f", "NAME,TYPE", "connection", "show"};
    net::systemCommands().start(line.first(), line.mid(1), [line, done](const net::CommandResult& result) {
        ConnectionList list;
        if (!result.succeeded()) {
            list.problem = commandFailureText(line, result);
            done(list);
            return;
        }
        for (const QString& entry : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = terseFields(entry.trimmed());
            // Only lines with exactly two fields whose type is the wired type are kept; wireless
            // and other connections are skipped.
            if (fields.size() == 2 && fields[1] == wired) list.names << fields[0];
        }
        // A successful listing with no wired connection still sets problem, so problem is empty
        // exactly when names were listed.
        if (list.names.isEmpty()) list.problem = QStringLiteral("Dieser Rechner hat keine kabelgebundene Verbindung.");
        done(list);
    });
}

void legeFreigabeAn(const QString& path, const QString& name, const QString& password, bool readOnly,
                    const SetupDone& done) {
    // The ACL argument of "net usershare add": R grants read access to everyone, F grants full
    // access.
    const QString access = readOnly ? QStringLiteral("Everyone:R") : QStringLiteral("Everyone:F");
    // The password decides only guest_ok; its text is not passed to the command.
    const QString guests = password.isEmpty() ? QStringLiteral("guest_ok=y") : QStringLiteral("guest_ok=n");
    // The argument order follows "net usershare add": share name, path, comment (empty here), ACL,
    // then guest setting.
    runInOrder({{samba, "usershare", "add", name, path, QString(), access, guests}},
               [path, name, done](const QString& failure) {
                   if (!failure.isEmpty()) {
                       done({false, QStringLiteral("Der Ordner %1 wurde nicht freigegeben. %2").arg(path, failure)});
                       return;
                   }
                   done({true, QStringLiteral("Der Ordner %1 ist als „%2“ freigegeben.").arg(path, name)});
               });
}

QList<QStringList> addressCommands(const QString& connection, const QString& address) {
    // "ipv4.method manual" with the /24 address fixes the address. The following "connection up"
    // reactivates the connection so that the new setting takes effect.
    return {{networkManager, "connection", "modify", connection, "ipv4.method", "manual", "ipv4.addresses",
             address + QStringLiteral("/24")},
            {networkManager, "connection", "up", connection}};
}

void richteServerEin(const QString& connection, const SetupDone& done) {
    // The server shares the folder of alias "quirl15" read-only and, with no password, open to
    // guests.
    legeFreigabeAn(dbase::aliasFolder(QStringLiteral("quirl15")), dataShareName, QString(), true,
                   [connection, done](const SetupOutcome& share) {
                       // The address step runs whatever the share outcome was. The result counts
                       // as done only when both steps worked, and the two texts are joined by a
                       // line break.
                       setAddress(connection, serverAddress, [share, done](const SetupOutcome& address) {
                           done({share.done && address.done, share.text + QLatin1Char('\n') + address.text});
                       });
                   });
}

void richteClientEin(const QString& connection, const SetupDone& done) { setAddress(connection, clientAddress, done); }

void createDatabaseAlias() {
    const QString alias = QStringLiteral("quirl15");
    // An alias is written only when none is defined, with an empty folder.
    if (!dbase::aliasDefined(alias)) dbase::writeAlias(alias, QString());
}

}  // namespace services
