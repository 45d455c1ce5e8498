#pragma once
// Rewrites of the SQL text the procedures are written in, done on tokens
// so that string literals and comments stay as they are.

#include <QString>
#include <optional>

namespace dbase {

// `teilnehmer.dbf` (any case) becomes `teilnehmer`: SQLite would read the
// suffix as a schema.table reference.
QString mapTableNames(const QString& sql);

// A select with ORDER BY gets the first table's record number as the last
// key, so that equal keys keep the table's natural order. Other statements
// come back unchanged.
QString withNaturalTieBreak(const QString& sql);

// A plain single-table select, rewritten to also deliver the record number
// as its last column (named by kRecnoColumn), and the table it reads.
struct LiveSelect {
    QString table;
    QString sql;
};
inline constexpr const char* kRecnoColumn = "qb_recno_";
std::optional<LiveSelect> liveSelect(const QString& sql);

}  // namespace dbase
