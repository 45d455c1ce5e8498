#pragma once
// The generations of tables (the hidden column "qb_generation" of
// platform/dbase/database.h), read in one statement: a list that keeps
// what it read compares them to know whether it must read again.

#include <QtGlobal>
#include <optional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace lists {

// One for each table, in the order named; nothing for a table without
// records (such a table gives no sign of change).
using TableGenerations = std::vector<std::optional<qint64>>;
TableGenerations tableGenerations(dbase::TQuery& query, const std::vector<const char*>& tables);

// Whether every table gave a generation and each is the one `before` holds.
bool sameGenerations(const TableGenerations& now, const TableGenerations& before);

}  // namespace lists
