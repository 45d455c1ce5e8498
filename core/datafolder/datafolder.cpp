/*
 * Prepares a start's folders: it removes what interrupted writes left in four places and finds the
 * event tables that cannot be opened for writing. unwritableTables probes each table file present
 * with a read-write open and keeps the errno of each refusal. refused asks that list about one
 * table, and unwritableTablesWarning turns it into one German message grouped by cause.
 */
#include "core/datafolder/datafolder.h"

#include "core/data/tables.h"
#include "platform/files/leftovers.h"
#include "platform/files/syserror.h"
#include "platform/shell/paths.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace datafolder {

namespace {

// 0 when the file can be opened for writing, else why not. Nothing is
// written and no lock is taken.
int writeRefusal(const QString& path) {
    // O_NONBLOCK keeps the open from waiting (as on a FIFO), and O_CLOEXEC keeps the probe's
    // descriptor from a program started by exec. A missing write permission or a read-only file
    // system fails here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

}  // namespace

void removeWriteLeftovers(const QString& basisordner, const QString& eventFolder, const QString& printFolder) {
    files::removeLeftovers(basisordner + QStringLiteral("/quirlbahn"), files::Subfolders::Yes);
    files::removeLeftovers(shell::configDir(), files::Subfolders::Yes);
    // The event folder may be any folder of the operator's: its subfolders
    // are not searched.
    files::removeLeftovers(eventFolder, files::Subfolders::No);
    files::removeLeftovers(printFolder, files::Subfolders::No);
}

std::vector<Refusal> unwritableTables(const QString& eventFolder) {
    std::vector<Refusal> refusals;
    for (const coredata::TableLayout& table : coredata::eventTables()) {
        const QString path = coredata::findTableFile(eventFolder, table.name);
        // An absent table is no refusal.
        if (path.isEmpty()) continue;
        if (const int error = writeRefusal(path)) refusals.push_back({table.name, error});
    }
    return refusals;
}

bool refused(const std::vector<Refusal>& refusals, const QString& table) {
    return std::any_of(refusals.begin(), refusals.end(), [&](const Refusal& r) { return r.table == table; });
}

QString unwritableTablesWarning(const QString& eventFolder, const std::vector<Refusal>& refusals) {
    // QMap keeps its keys sorted, so the causes come in ascending error number, each with all its
    // tables: two tables refused for one reason and one for another give "teilnehmer, clubs (...);
    // fahrer (...)".
    QMap<int, QStringList> refused;  // cause -> tables
    for (const Refusal& refusal : refusals) refused[refusal.error] << refusal.table;
    QStringList causes;
    for (auto it = refused.cbegin(); it != refused.cend(); ++it)
        causes << it.value().join(QStringLiteral(", ")) + QStringLiteral(" (") + files::systemErrorText(it.key()) +
                      QLatin1Char(')');
    return QStringLiteral(
               "Im Datenordner %1 können diese Tabellen nicht geschrieben werden: %2.\n\n"
               "Zeiten, Teilnehmer, Fahrer und Clubs können so nicht gespeichert werden. Bitte den Ordner "
               "beschreibbar machen und das Programm neu starten.")
        .arg(eventFolder, causes.join(QStringLiteral("; ")));
}

}  // namespace datafolder
