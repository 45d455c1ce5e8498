#pragma once
// A prepared SQLite statement owned for its lifetime.

#include "platform/dbase/database.h"

#include <sqlite3.h>
#include <QString>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dbase {

class Statement {
  public:
    Statement() = default;
    Statement(sqlite3* db, const QString& sql);  // throws with SQLite's reason
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(Statement&& o) noexcept : stmt_(o.stmt_), db_(o.db_) { o.stmt_ = nullptr; }
    Statement& operator=(Statement&& o) noexcept {
        std::swap(stmt_, o.stmt_);
        std::swap(db_, o.db_);
        return *this;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    sqlite3* db() const { return db_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    // SQLITE_ROW or SQLITE_DONE; anything else throws (after a reset, which
    // ends the statement's table locks).
    int step();
    // Ends the run: cursors close and their table locks go.
    void reset() { sqlite3_reset(stmt_); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
};

EDatabaseError sqlError(sqlite3* db, const QString& sql);

// Prepared statements no query uses at the moment, by the text they were
// asked for: the shared query of a window switches between a handful of
// statements, and preparing a join again on every refresh costs more than
// running it on a small table. A statement is held by one query at a time.
// A result column of a prepared select, as a query reads it.
struct ResultColumn {
    QString name;
    QString origin;  // table column it shows; "" for an expression
    bool isDate = false;
    bool firstOfName = true;  // no column before it has the same name in another case
};

// The result columns of a prepared select, worked out once per statement:
// the lists open the same few statements after every store.
struct ResultColumns {
    std::vector<ResultColumn> columns;  // without the record number of a live result
    int recnoColumn = -1;               // where the statement returns that record number
};

class StatementCache {
  public:
    struct Entry {
        Statement statement;
        QString liveTable;                             // set when the prepared select can be edited
        std::shared_ptr<const ResultColumns> columns;  // once the statement was opened
    };
    // The idle statement prepared for the key, if any; it leaves the cache.
    std::optional<Entry> take(const QString& key);
    // A statement given back (reset) by a query that moves on to another text.
    void keep(const QString& key, Entry entry);
    void clear() { entries_.clear(); }

  private:
    static constexpr size_t kMaxEntries = 64;
    std::list<std::pair<QString, Entry>> entries_;  // most recently kept first
};

}  // namespace dbase
