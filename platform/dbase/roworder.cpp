#include "platform/dbase/roworder.h"

#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/readcache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace dbase {

namespace {

bool numberColumn(const DbfField& f, bool level7) {
    const char* type = sqlType(f, level7);
    return std::strcmp(type, "INTEGER") == 0 || std::strcmp(type, "REAL") == 0;
}

// -1, 0, 1 as SQLite compares two values of a number column.
int compareNumbers(const CellView& a, const CellView& b) {
    const bool aNull = a.kind != Cell::Integer && a.kind != Cell::Real;
    const bool bNull = b.kind != Cell::Integer && b.kind != Cell::Real;
    if (aNull || bNull) return int(bNull) - int(aNull);
    if (a.kind == Cell::Integer && b.kind == Cell::Integer) return (a.i > b.i) - (a.i < b.i);
    const double x = a.kind == Cell::Integer ? double(a.i) : a.d;
    const double y = b.kind == Cell::Integer ? double(b.i) : b.d;
    return (x > y) - (x < y);
}

}  // namespace

std::string takenOrder(const sqlite3_index_info* info, const DbfHeader& header) {
    std::string taken;
    for (int i = 0; i < info->nOrderBy; ++i) {
        const int column = info->aOrderBy[i].iColumn;
        if (column >= int(header.fields.size())) return {};
        if (column >= 0 && !numberColumn(header.fields[size_t(column)], header.level7)) return {};
        taken += std::to_string(column) + (info->aOrderBy[i].desc ? "d," : "a,");
    }
    return taken;
}

std::vector<SortKey> parseOrder(const char* taken) {
    std::vector<SortKey> keys;
    for (const char* p = taken; p && *p;) {
        char* end = nullptr;
        SortKey key;
        key.column = int(std::strtol(p, &end, 10));
        key.descending = *end == 'd';
        keys.push_back(key);
        p = end + 2;  // past the direction and the comma
    }
    return keys;
}

void sortRows(std::vector<int>& rows, const Snapshot& snapshot, const std::vector<SortKey>& keys) {
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        for (const SortKey& key : keys) {
            int order = key.column < 0 ? (snapshot.recno(size_t(a)) > snapshot.recno(size_t(b))) -
                                             (snapshot.recno(size_t(a)) < snapshot.recno(size_t(b)))
                                       : compareNumbers(snapshot.cell(size_t(a), key.column),
                                                        snapshot.cell(size_t(b), key.column));
            if (key.descending) order = -order;
            if (order != 0) return order < 0;
        }
        return false;
    });
}

}  // namespace dbase
