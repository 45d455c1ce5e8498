#include "platform/dbase/roworder.h"

#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/readcache.h"

#include <sqlite3.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace dbase {

namespace {

bool numberColumn(const DbfField& f, bool level7) {
    const char* type = sqlType(f, level7);
    return std::strcmp(type, "INTEGER") == 0 || std::strcmp(type, "REAL") == 0;
}

// -1, 0, 1: a whole number against a double, exactly (also where the
// double cannot hold the whole number).
int compareWholeWithDouble(qint64 i, double d) {
    constexpr double twoTo63 = 9223372036854775808.0;
    if (std::isnan(d)) return 1;
    if (d >= twoTo63) return -1;
    if (d < -twoTo63) return 1;
    const double whole = std::trunc(d);
    const auto w = qint64(whole);
    if (i != w) return i < w ? -1 : 1;
    return whole < d ? -1 : whole > d ? 1 : 0;
}

// -1, 0, 1 as SQLite compares two values of a number column.
int compareNumbers(const CellView& a, const CellView& b) {
    const bool aNull = a.kind != Cell::Integer && a.kind != Cell::Real;
    const bool bNull = b.kind != Cell::Integer && b.kind != Cell::Real;
    if (aNull || bNull) return int(bNull) - int(aNull);
    if (a.kind == Cell::Integer && b.kind == Cell::Integer) return (a.i > b.i) - (a.i < b.i);
    if (a.kind == Cell::Integer) return compareWholeWithDouble(a.i, b.d);
    if (b.kind == Cell::Integer) return -compareWholeWithDouble(b.i, a.d);
    return (a.d > b.d) - (a.d < b.d);
}

// `Rows`: a snapshot, or the rows as they were before a write (RowsBefore).
template <class Rows>
CellView keyCell(const Rows& rows, size_t row, const SortKey& key) {
    if (key.column >= 0) return rows.cell(row, key.column);
    CellView recno;
    recno.kind = Cell::Integer;
    recno.i = rows.recno(row);
    return recno;
}

// -1, 0, 1: two rows by the keys, then by their row (record order).
template <class Rows>
int compareRows(const Rows& rows, const std::vector<SortKey>& keys, int a, int b) {
    for (const SortKey& key : keys) {
        const int sign = compareNumbers(keyCell(rows, size_t(a), key), keyCell(rows, size_t(b), key));
        if (sign != 0) return key.descending ? -sign : sign;
    }
    return (a > b) - (a < b);
}

// The rows of a snapshot as they were before a write changed some of them.
class RowsBefore {
  public:
    RowsBefore(const Snapshot& after, const ChangedRows& changed) : after_(after), changed_(changed) {}
    CellView cell(size_t row, int column) const {
        const auto at = std::lower_bound(changed_.rows.begin(), changed_.rows.end(), row);
        if (at == changed_.rows.end() || *at != row) return after_.cell(row, column);
        return cellOfPacked(changed_.before[size_t(at - changed_.rows.begin())], after_.columnCount(), column);
    }
    std::uint32_t recno(size_t row) const { return after_.recno(row); }

  private:
    const Snapshot& after_;
    const ChangedRows& changed_;
};

// Where the row stands in the order by the keys it had before; looked for
// along the order should those keys not compare as SQLite orders them.
std::vector<int>::iterator formerPlace(RowOrder& order, const RowsBefore& before, int row) {
    auto at = std::lower_bound(order.rows.begin(), order.rows.end(), row,
                               [&](int a, int b) { return compareRows(before, order.keys, a, b) < 0; });
    if (at == order.rows.end() || *at != row) at = std::find(order.rows.begin(), order.rows.end(), row);
    return at;
}

// Moves the element at `from` to `to`, the ones between one step over (a
// block move, not a rotation element by element).
template <class T>
void moveElement(std::vector<T>& v, size_t from, size_t to) {
    const T moving = v[from];
    if (to < from)
        std::move_backward(v.begin() + ptrdiff_t(to), v.begin() + ptrdiff_t(from), v.begin() + ptrdiff_t(from) + 1);
    else
        std::move(v.begin() + ptrdiff_t(from) + 1, v.begin() + ptrdiff_t(to) + 1, v.begin() + ptrdiff_t(from));
    v[to] = moving;
}

// One moved row goes where its new keys belong; only the rows between its
// old and new place shift (a store moves one row of each order it touches).
void moveOneRow(RowOrder& order, const RowsBefore& before, const Snapshot& after, int row) {
    std::vector<int>& rows = order.rows;
    const auto from = size_t(formerPlace(order, before, row) - rows.begin());
    const auto less = [&](int a, int b) { return compareRows(after, order.keys, a, b) < 0; };
    const auto head = std::lower_bound(rows.begin(), rows.begin() + ptrdiff_t(from), row, less);
    const size_t to =
        head != rows.begin() + ptrdiff_t(from)
            ? size_t(head - rows.begin())
            : size_t(std::lower_bound(rows.begin() + ptrdiff_t(from) + 1, rows.end(), row, less) - rows.begin()) - 1;
    moveElement(rows, from, to);
    moveElement(order.firstKeys, from, to);
    order.firstKeys[to] = keyCell(after, size_t(row), order.keys.front());
}

Bound boundOf(unsigned char op) {
    switch (op) {
        case SQLITE_INDEX_CONSTRAINT_GT: return Bound::Above;
        case SQLITE_INDEX_CONSTRAINT_GE: return Bound::AtLeast;
        case SQLITE_INDEX_CONSTRAINT_LT: return Bound::Below;
        case SQLITE_INDEX_CONSTRAINT_LE: return Bound::AtMost;
        default: return Bound::None;
    }
}

}  // namespace

std::string takenOrder(sqlite3_index_info* info, const DbfHeader& header, int boundArgument) {
    std::string taken;
    for (int i = 0; i < info->nOrderBy; ++i) {
        const int column = info->aOrderBy[i].iColumn;
        if (column >= int(header.fields.size())) return {};
        if (column >= 0 && !numberColumn(header.fields[size_t(column)], header.level7)) return {};
        taken += std::to_string(column) + (info->aOrderBy[i].desc ? "d," : "a,");
    }
    const int first = info->nOrderBy > 0 ? info->aOrderBy[0].iColumn : -1;
    if (taken.empty() || first < 0) return taken;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const Bound bound = boundOf(c.op);
        if (!c.usable || c.iColumn != first || bound == Bound::None || info->aConstraintUsage[i].argvIndex) continue;
        info->aConstraintUsage[i].argvIndex = boundArgument;
        info->aConstraintUsage[i].omit = 0;  // SQLite checks it again, also for the rows at the edges
        taken += char(bound);
        break;
    }
    return taken;
}

OrderPlan parseOrder(const char* taken) {
    OrderPlan plan;
    const char* p = taken;
    while (p && (*p == '-' || (*p >= '0' && *p <= '9'))) {
        char* end = nullptr;
        SortKey key;
        key.column = int(std::strtol(p, &end, 10));
        key.descending = *end == 'd';
        plan.keys.push_back(key);
        p = end + 2;  // past the direction and the comma
    }
    if (p && *p) plan.bound = Bound(*p);
    return plan;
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

std::shared_ptr<const RowOrder> orderAllRows(const Snapshot& snapshot, const std::vector<SortKey>& keys) {
    auto order = std::make_shared<RowOrder>();
    order->keys = keys;
    order->rows.resize(snapshot.rowCount());
    for (size_t i = 0; i < order->rows.size(); ++i) order->rows[i] = int(i);
    sortRows(order->rows, snapshot, keys);
    order->firstKeys.reserve(order->rows.size());
    for (int row : order->rows) order->firstKeys.push_back(keyCell(snapshot, size_t(row), keys.front()));
    return order;
}

std::shared_ptr<const RowOrder> carryOrder(std::shared_ptr<const RowOrder> order, const Snapshot& after,
                                           const ChangedRows& changed) {
    const RowsBefore before(after, changed);
    std::vector<int> moved;
    for (size_t row : changed.rows)
        for (const SortKey& key : order->keys)
            if (key.column >= 0 && compareNumbers(before.cell(row, key.column), after.cell(row, key.column)) != 0) {
                moved.push_back(int(row));
                break;
            }
    if (moved.empty()) return order;
    // Each moved row costs a shift of the order: past a few, sorting anew is cheaper.
    constexpr size_t kMovedRowsCarried = 32;
    if (moved.size() > kMovedRowsCarried) return orderAllRows(after, order->keys);
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    // An order no statement reads and no other snapshot holds changes in place.
    std::shared_ptr<RowOrder> carried = order.use_count() == 1 ? std::const_pointer_cast<RowOrder>(std::move(order))
                                                               : std::make_shared<RowOrder>(*order);
    if (moved.size() == 1) {
        moveOneRow(*carried, before, after, moved.front());
        return carried;
    }
    // The other rows keep their keys and so their order among themselves;
    // each moved row goes in where its new keys belong.
    for (int row : moved) {
        const auto at = formerPlace(*carried, before, row);
        carried->firstKeys.erase(carried->firstKeys.begin() + (at - carried->rows.begin()));
        carried->rows.erase(at);
    }
    for (int row : moved) {
        const auto at = std::lower_bound(carried->rows.begin(), carried->rows.end(), row,
                                         [&](int a, int b) { return compareRows(after, carried->keys, a, b) < 0; });
        const auto index = at - carried->rows.begin();
        carried->rows.insert(at, row);
        carried->firstKeys.insert(carried->firstKeys.begin() + index,
                                  keyCell(after, size_t(row), carried->keys.front()));
    }
    return carried;
}

std::pair<size_t, size_t> boundedRange(const RowOrder& order, Bound bound, sqlite3_value* value) {
    const size_t all = order.rows.size();
    CellView limit;
    switch (value ? sqlite3_value_type(value) : SQLITE_NULL) {
        case SQLITE_INTEGER:
            limit.kind = Cell::Integer;
            limit.i = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            limit.kind = Cell::Real;
            limit.d = sqlite3_value_double(value);
            break;
        default: return {0, all};
    }
    const SortKey& key = order.keys.front();
    // How a row's first key compares with the value, seen along the order:
    // it never decreases from the first row to the last.
    const auto along = [&](const CellView& first) {
        const int sign = compareNumbers(first, limit);
        return key.descending ? -sign : sign;
    };
    const auto from = [&](auto holds) {
        return size_t(std::partition_point(order.firstKeys.begin(), order.firstKeys.end(), holds) -
                      order.firstKeys.begin());
    };
    const bool up = !key.descending;
    switch (bound) {
        case Bound::Above:
            return up ? std::pair{from([&](const CellView& r) { return along(r) <= 0; }), all}
                      : std::pair{size_t(0), from([&](const CellView& r) { return along(r) < 0; })};
        case Bound::AtLeast:
            return up ? std::pair{from([&](const CellView& r) { return along(r) < 0; }), all}
                      : std::pair{size_t(0), from([&](const CellView& r) { return along(r) <= 0; })};
        case Bound::Below:
            return up ? std::pair{size_t(0), from([&](const CellView& r) { return along(r) < 0; })}
                      : std::pair{from([&](const CellView& r) { return along(r) <= 0; }), all};
        case Bound::AtMost:
            return up ? std::pair{size_t(0), from([&](const CellView& r) { return along(r) <= 0; })}
                      : std::pair{from([&](const CellView& r) { return along(r) < 0; }), all};
        case Bound::None: break;
    }
    return {0, all};
}

}  // namespace dbase
