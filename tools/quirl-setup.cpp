// quirl-setup [FOLDER]: creates the data folder (default: the program's data
// folder + "/daten") with empty teilnehmer, fahrer, clubs and manns tables,
// leaves tables that exist alone, and points alias quirl15 at the folder.

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <exception>

namespace {

const char* const aliasName = "quirl15";

QString chosenFolder(const QStringList& arguments) {
    // A relative folder argument is made absolute against the current directory, so the alias and
    // the report both carry a full path.
    if (arguments.size() > 1) return QDir(arguments.at(1)).absolutePath();
    return shell::joinPath(shell::dataDir(), "daten");
}

void makeFolder(const QString& folder) {
    // mkpath also succeeds when the folder already exists, so a second run goes on to the tables.
    // A failure is thrown as a database error, so main prints it and returns 1.
    if (!QDir().mkpath(folder))
        throw dbase::EDatabaseError(QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.").arg(folder));
}

void report(QTextStream& out, const QStringList& created) {
    // Each event table is checked against the names createMissingTables returned, so any table not
    // in that list is reported as already there.
    for (const coredata::TableLayout& table : coredata::eventTables()) {
        if (created.contains(table.name))
            out << "Tabelle " << table.name << " angelegt.\n";
        else
            out << "Tabelle " << table.name << " ist schon vorhanden und bleibt unverändert.\n";
    }
}

int run(const QStringList& arguments) {
    QTextStream out(stdout);
    // More than one folder argument is a usage error (exit code 2), caught before anything is
    // created.
    if (arguments.size() > 2) {
        QTextStream(stderr) << "Aufruf: quirl-setup [DATENORDNER]\n";
        return 2;
    }
    const QString folder = chosenFolder(arguments);
    makeFolder(folder);
    out << "Datenordner: " << folder << "\n";
    report(out, coredata::createMissingTables(folder));
    // The alias is written only after the folder and tables are in place, so a throw earlier
    // leaves the alias as it was.
    dbase::writeAlias(aliasName, folder);
    out << "Alias " << aliasName << " zeigt auf " << folder << " (eingetragen in "
        << shell::joinPath(shell::configDir(), "aliases.ini") << ").\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Exit codes are 0 on success, 1 for an error caught here, and 2 for wrong usage.
    try {
        return run(app.arguments());
    } catch (const dbase::EDatabaseError& e) {
        QTextStream(stderr) << "Fehler: " << e.message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Fehler: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}
