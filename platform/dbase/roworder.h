#pragma once
// Rows handed to SQLite already in the order of the statement's ORDER BY,
// so that it need not copy every result row into a sorter: the live lists
// sort the whole day after every store. Only orders on number columns and
// the record number, whose comparison is plain, are taken over.

#include "platform/dbase/dbfformat.h"
#include "platform/dbase/fieldcodec.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3_index_info;
struct sqlite3_value;

namespace dbase {

class Snapshot;

struct SortKey {
    int column = -1;  // -1: the record number
    bool descending = false;
    bool operator==(const SortKey&) const = default;
};

// A comparison of the first key's column with a value, which the plan
// hands to the table together with the order (SQLite checks it again):
// the rows that meet it lie together in the order.
enum class Bound : char { None = 0, Above = '>', AtLeast = 'g', Below = '<', AtMost = 'l' };

struct OrderPlan {
    std::vector<SortKey> keys;
    Bound bound = Bound::None;
};

// The order as text for the plan (idxStr), or "" when SQLite must sort
// itself. A comparison of the order's first column that the plan takes
// over is passed as argument `boundArgument`, and its kind goes into the
// text.
std::string takenOrder(sqlite3_index_info* info, const DbfHeader& header, int boundArgument);
OrderPlan parseOrder(const char* taken);

// Sorts rows of the snapshot as SQLite orders these values: NULL first,
// numbers by value; descending keys the other way round; equal keys by row.
void sortRows(std::vector<int>& rows, const Snapshot& snapshot, const std::vector<SortKey>& keys);

// Every row of a snapshot in one order. A snapshot keeps the orders its
// statements asked for and hands them on to the next snapshot of the same
// records, moving only the rows whose keys a write changed: the lists ask
// for the same orders after every store.
struct RowOrder {
    std::vector<SortKey> keys;
    std::vector<int> rows;
    // The first key of each row, side by side in the order: a bound is
    // found without reaching into the records.
    std::vector<CellView> firstKeys;
};
std::shared_ptr<const RowOrder> orderAllRows(const Snapshot& snapshot, const std::vector<SortKey>& keys);
// The rows of a snapshot that a write may have changed (ascending), each
// with its packed record as the snapshot of the same records before the
// write held it.
struct ChangedRows {
    std::vector<size_t> rows;
    std::vector<const char*> before;
};
// The order in `after`, whose rows in `changed` may hold other values than
// they did. The same order when none of them moved; an order nothing else
// holds is changed in place rather than copied.
std::shared_ptr<const RowOrder> carryOrder(std::shared_ptr<const RowOrder> order, const Snapshot& after,
                                           const ChangedRows& changed);
// The positions [first, last) of the order whose first key meets the bound
// with the value (a number; any other value bounds nothing).
std::pair<size_t, size_t> boundedRange(const RowOrder& order, Bound bound, sqlite3_value* value);

}  // namespace dbase
