/*
 * Prepares a single SQLite statement, refusing text that holds a second one, and turns failures of
 * prepare and step into exceptions. step chooses between the errors the tables left pending and
 * SQLite's own message. StatementCache keeps idle prepared statements by their text in a list
 * bounded to 64 entries, with the most recently kept first.
 */
#include "platform/dbase/statement.h"

#include "platform/dbase/vtab.h"

namespace dbase {

EDatabaseError sqlError(sqlite3* db, const QString& sql) {
    return EDatabaseError(QStringLiteral("%1\n(SQL: %2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), sql.simplified()));
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Text after the first statement that is more than blanks or a single ';' is refused below.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, &tail) != SQLITE_OK) {
        EDatabaseError e = sqlError(db, sql);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw e;
    }
    // Prepare succeeds with no statement when the text holds only blanks or comments.
    if (!stmt_) throw EDatabaseError(QStringLiteral("Die Abfrage enthält keine SQL-Anweisung."));
    if (tail && !QByteArray(tail).trimmed().isEmpty() && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw EDatabaseError(
            QStringLiteral("Eine Abfrage darf nur eine SQL-Anweisung enthalten.\n(SQL: %1)").arg(sql.simplified()));
    }
}

int Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        clearModuleErrors();
        return rc;
    }
    // Both pending errors are taken and SQLite's message is built before the reset. The table's
    // value error wins over its module error, which wins over SQLite's message.
    std::optional<EFieldValueError> valueError = takeFieldValueError();
    std::optional<EDatabaseError> moduleError = takeModuleError();
    EDatabaseError e = sqlError(db_, QString::fromUtf8(sqlite3_sql(stmt_)));
    sqlite3_reset(stmt_);
    // A value the table refused: the operator's text, and the type that says so.
    if (valueError) throw *valueError;
    // The tables' own refusals are for the operator: without the statement's text.
    if (moduleError) throw *moduleError;
    throw e;
}

// A linear search. The entry leaves the cache, so only one query holds it, and with duplicate keys
// the most recently kept entry is found first.
std::optional<StatementCache::Entry> StatementCache::take(const QString& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->first == key) {
            std::optional<Entry> found(std::move(it->second));
            entries_.erase(it);
            return found;
        }
    return std::nullopt;
}

void StatementCache::keep(const QString& key, Entry entry) {
    entries_.emplace_front(key, std::move(entry));
    // Past 64 entries, the one kept longest ago is dropped and its statement finalized.
    if (entries_.size() > kMaxEntries) entries_.pop_back();
}

}  // namespace dbase
