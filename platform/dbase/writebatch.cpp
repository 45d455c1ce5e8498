#include "platform/dbase/database.h"

#include <sqlite3.h>

namespace dbase {

namespace {

void run(TDatabase& db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db.handle(), sql, nullptr, nullptr, &error) == SQLITE_OK) return;
    const QString why = QString::fromUtf8(error ? error : sqlite3_errmsg(db.handle()));
    sqlite3_free(error);
    throw EDatabaseError(why);
}

}  // namespace

WriteBatch::WriteBatch(TDatabase& db) : db_(db) {
    if (!db_.Connected()) throw EDatabaseError(QStringLiteral("Die Datenbank ist nicht verbunden."));
    // Inside a batch already (a caller's own), the outer one syncs.
    if (!sqlite3_get_autocommit(db_.handle())) return;
    run(db_, "BEGIN");
    open_ = true;
}

WriteBatch::~WriteBatch() {
    if (!open_) return;
    // Reached on an error: what was written stays written; it is synced
    // where possible, and the engine must not stay inside the batch.
    if (sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteBatch::commit() {
    if (!open_) return;
    open_ = false;
    try {
        run(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace dbase
