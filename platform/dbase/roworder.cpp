#include "platform/dbase/roworder.h"

#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/readcache.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Every key of every row as one number side by side first, so that a
    // comparison reads plain numbers: NULL as -infinity and a descending key
    // negated keep SQLite's order (NULL first, or last when descending).
    // Values a double cannot stand for exactly are compared as SQLite does.
    const size_t width = keys.size();
    std::vector<CellView> values(rows.size() * width);
    std::vector<double> numbers(rows.size() * width);
    bool plain = true;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t k = 0; k < width; ++k) {
            CellView& v = values[i * width + k];
            if (keys[k].column >= 0) {
                v = snapshot.cell(size_t(rows[i]), keys[k].column);
            } else {
                v.kind = Cell::Integer;
                v.i = snapshot.recno(size_t(rows[i]));
            }
            double n = -std::numeric_limits<double>::infinity();
            if (v.kind == Cell::Integer) {
                plain = plain && std::llabs(v.i) <= (qint64(1) << 53);
                n = double(v.i);
            } else if (v.kind == Cell::Real) {
                plain = plain && std::isfinite(v.d);
                n = v.d;
            }
            numbers[i * width + k] = keys[k].descending ? -n : n;
        }
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    if (plain) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const double* x = numbers.data() + size_t(a) * width;
            const double* y = numbers.data() + size_t(b) * width;
            for (size_t k = 0; k < width; ++k)
                if (x[k] != y[k]) return x[k] < y[k];
            return false;
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (size_t k = 0; k < width; ++k) {
                int sign = compareNumbers(values[size_t(a) * width + k], values[size_t(b) * width + k]);
                if (keys[k].descending) sign = -sign;
                if (sign != 0) return sign < 0;
            }
            return false;
        });
    }
    std::vector<int> sorted(rows.size());
    for (size_t i = 0; i < order.size(); ++i) sorted[i] = rows[size_t(order[i])];
    rows.swap(sorted);
}

}  // namespace dbase
