/*
 * TDatabase runs SQL over a folder of dBase files: opening creates an in-memory SQLite connection,
 * registers the dbase module with a shared TableLocks, and refreshTables declares one table per
 * file through createTableStatement. Impl keeps which tables were declared, why others failed, the
 * locks and the cached statements. Close clears the statements before closing and swaps in a fresh
 * lock set. damagedTables, repairTable and fieldNames read table files directly under shared locks
 * rather than through SQL.
 */
#include "platform/dbase/database.h"
#include "platform/dbase/statement.h"
#include "platform/dbase/tablefile.h"
#include "platform/dbase/tablefolder.h"
#include "platform/dbase/tablelocks.h"
#include "platform/dbase/vtab.h"

#include <sqlite3.h>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace dbase {

struct TDatabase::Impl {
    sqlite3* db = nullptr;
    QString folder;
    // Lower-case keys make FAHRER.DBF and fahrer.dbf one table.
    QSet<QString> tables;              // lower case
    QHash<QString, QString> problems;  // lower-case name -> why it is not there
    // The module registered on the connection gets this same pointer; Close replaces it instead of
    // emptying the set.
    std::shared_ptr<TableLocks> locks = std::make_shared<TableLocks>();
    StatementCache statements;
};

TDatabase::TDatabase() : d(std::make_unique<Impl>()) {}

TDatabase::~TDatabase() { Close(); }

void TDatabase::Open(const QString& alias) { OpenFolder(aliasFolder(alias)); }

void TDatabase::OpenFolder(const QString& folder) {
    // Closing first drops any earlier connection, its statements and locks; a missing folder then
    // leaves the object closed.
    Close();
    if (!QFileInfo(folder).isDir())
        throw EDatabaseError(QStringLiteral("Der Datenbankordner „%1“ existiert nicht.").arg(folder));
    sqlite3* db = nullptr;
    // A connection belongs to the thread that opened it (the serial thread
    // hands its lines to the main thread), so SQLite need not lock it on
    // every call.
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still return a handle that carries the message and must be closed;
        // without one the message stays empty.
        QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close(db);
        throw EDatabaseError(QStringLiteral("Die SQL-Maschine kann nicht gestartet werden: %1").arg(why));
    }
    d->db = db;
    d->folder = QFileInfo(folder).absoluteFilePath();
    try {
        registerDbaseModule(db, d->locks);
        refreshTables();
    } catch (...) {
        Close();
        throw;
    }
}

void TDatabase::Close() {
    if (!d->db) return;
    // Cleared before closing, since sqlite3_close_v2 defers the real close while any statement is
    // still prepared.
    d->statements.clear();
    // Queries still prepared keep the connection until they finalize.
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    d->tables.clear();
    d->problems.clear();
    d->locks = std::make_shared<TableLocks>();  // lets go of every table
}

bool TDatabase::Connected() const { return d->db != nullptr; }

QString TDatabase::folder() const { return d->folder; }

sqlite3* TDatabase::handle() const { return d->db; }

void TDatabase::refreshTables() {
    if (!d->db) throw EDatabaseError(QStringLiteral("Die Datenbank ist nicht verbunden."));
    d->problems.clear();
    d->statements.clear();  // prepared before the tables changed
    // Every file is locked again on each pass, but only names not yet declared are created; a
    // failed name stays out of tables and is tried again on the next refresh, which also clears
    // its problem first.
    for (const QString& file : tableFiles(d->folder)) {
        const QString name = tableNameOf(file);
        const QString key = name.toLower();
        const QString path = findTableFile(d->folder, file);
        d->locks->hold(path, file);  // also again, if a pack elsewhere kept it from us
        if (d->tables.contains(key)) continue;
        char* err = nullptr;
        QByteArray sql = createTableStatement(name, path).toUtf8();
        if (sqlite3_exec(d->db, sql.constData(), nullptr, nullptr, &err) == SQLITE_OK) {
            d->tables.insert(key);
        } else {
            d->problems.insert(key, QString::fromUtf8(err ? err : sqlite3_errmsg(d->db)));
        }
        // sqlite3_free does nothing with nullptr, so this covers both outcomes of exec.
        sqlite3_free(err);
    }
}

std::shared_ptr<TableLocks> TDatabase::tableLocks() const { return d->locks; }

StatementCache& TDatabase::statementCache() { return d->statements; }

std::vector<TDatabase::Damage> TDatabase::damagedTables() const {
    std::vector<Damage> found;
    if (!d->db) return found;
    for (const QString& file : tableFiles(d->folder)) {
        try {
            TableFile table(findTableFile(d->folder, file), file, LockKind::Shared);
            const QString problem = table.recordCountProblem();
            // Only tables that open and report a record-count problem are listed.
            if (!problem.isEmpty()) found.push_back({file, problem});
        } catch (const EDatabaseError&) {
            // Not readable at all: tableProblem says why.
        }
    }
    return found;
}

void TDatabase::repairTable(const QString& table) {
    // The table name is resolved to an existing file, which is opened with a shared lock and
    // repaired there.
    TableFile(existingTablePath(*this, table), table, LockKind::Shared).repairRecordCount();
}

QString TDatabase::tableProblem(const QString& table) const { return d->problems.value(tableNameOf(table).toLower()); }

QStringList TDatabase::fieldNames(const QString& table) const {
    const QString path = existingTablePath(*this, table);
    const QString file = QFileInfo(path).fileName();
    const QString problem = tableProblem(file);
    // A table SQL could not declare is reported with its stored reason instead of being read.
    if (!problem.isEmpty()) throw EDatabaseError(problem);
    QStringList names;
    for (const DbfField& f : TableFile(path, file, LockKind::Shared).readHeader().fields) names << f.name;
    return names;
}

}  // namespace dbase
