#pragma once
// A prepared SQLite statement owned for its lifetime.

#include "platform/dbase/database.h"

#include <QString>
#include <sqlite3.h>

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

}  // namespace dbase
