/*
 * Collects a query's result as one flat run of cells, width_ cells to a row, and reads them back
 * as QVariant, numbers or text. Text and blob bytes are copied into the shared bytes_ buffer, and
 * a cell keeps their offset and size. Values stored later through set go to others_, and the cell
 * keeps their index there. Call reset with the width before adding cells for a new result.
 */
#include "platform/dbase/resultrows.h"

#include <sqlite3.h>

namespace dbase {

namespace {

// What a large result left behind is given back rather than kept for the
// next one.
constexpr size_t kKeptCells = 64 * 1024;
// kKeptCells counts cells and kKeptBytes counts bytes. For example, cells_ after a result of
// 100000 cells is freed, while one of at most 65536 is only emptied for reuse.
constexpr size_t kKeptBytes = 1024 * 1024;

template <typename T>
void clearKeepingSmall(std::vector<T>& v, size_t kept) {
    // Swapping with an empty vector gives the memory back; clear keeps the capacity.
    if (v.capacity() > kept)
        std::vector<T>().swap(v);
    else
        v.clear();
}

}  // namespace

void ResultRows::reset(size_t width) {
    width_ = width;
    count_ = 0;
    clearKeepingSmall(cells_, kKeptCells);
    clearKeepingSmall(bytes_, kKeptBytes);
    // others_ is always emptied, whatever its size.
    others_.clear();
}

void ResultRows::addColumn(sqlite3_stmt* stmt, int column) {
    // One call to reach the value; its parts are then read directly.
    sqlite3_value* v = sqlite3_column_value(stmt, column);
    // SQLITE_NULL and any other type fall to the default case, so the cell is pushed as Cell()
    // constructed it.
    Cell c;
    const int type = sqlite3_value_type(v);
    switch (type) {
        case SQLITE_INTEGER:
            c.kind = Kind::Integer;
            c.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = Kind::Real;
            c.d = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // A text is read as a blob: read as text, SQLite would first copy
            // it to end it with a NUL when the table handed it over without one.
            c.kind = type == SQLITE_TEXT ? Kind::Text : Kind::Blob;
            const auto* data = static_cast<const char*>(sqlite3_value_blob(v));
            c.size = std::uint32_t(sqlite3_value_bytes(v));
            // An offset is kept rather than a pointer because bytes_ may move when it grows.
            c.offset = bytes_.size();
            bytes_.insert(bytes_.end(), data, data + c.size);
            break;
        }
        default: break;
    }
    cells_.push_back(c);
}

void ResultRows::appendBlank() {
    // The new cells are value-initialised Cell objects.
    cells_.resize(cells_.size() + width_);
    ++count_;
}

void ResultRows::erase(size_t row) {
    const auto first = cells_.begin() + std::ptrdiff_t(row * width_);
    // Only the cells go away. Their bytes in bytes_ and entries in others_ stay, so the offsets of
    // the other cells remain valid.
    cells_.erase(first, first + std::ptrdiff_t(width_));
    --count_;
}

QVariant ResultRows::value(size_t row, size_t column) const {
    const Cell& c = at(row, column);
    switch (c.kind) {
        case Kind::Null: return {};
        case Kind::Integer: return QVariant(c.i);
        case Kind::Real: return QVariant(c.d);
        case Kind::Text: return QVariant(QString::fromUtf8(bytesOf(c), c.size));
        case Kind::Blob: return QVariant(QByteArray(bytesOf(c), c.size));
        case Kind::Other: return others_[c.offset];
    }
    return {};
}

void ResultRows::set(size_t row, size_t column, const QVariant& value) {
    Cell& c = cells_[row * width_ + column];
    // The cell is reset first, so an invalid QVariant leaves it as Cell(). Entries it used before
    // stay in others_ until reset.
    c = Cell();
    if (!value.isValid()) return;
    // Every valid value, of any type, becomes Other, so number, wholeNumber and text return false
    // for it afterwards.
    c.kind = Kind::Other;
    c.offset = others_.size();
    others_.push_back(value);
}

std::vector<QVariant> ResultRows::copy(size_t row) const {
    std::vector<QVariant> values;
    values.reserve(width_);
    for (size_t column = 0; column < width_; ++column) values.push_back(value(row, column));
    return values;
}

// Values needs at least width_ entries. Together with copy this moves a row's values as QVariants.
void ResultRows::assign(size_t row, const std::vector<QVariant>& values) {
    for (size_t column = 0; column < width_; ++column) set(row, column, values[column]);
}

bool ResultRows::isNull(size_t row, size_t column) const {
    const Cell& c = at(row, column);
    return c.kind == Kind::Other ? others_[c.offset].isNull() : c.kind == Kind::Null;
}

// Null reads as 0 and counts as success, and Real 2.5 gives 2.5. Text, Blob and Other return false
// and leave out as it was.
bool ResultRows::number(size_t row, size_t column, double* out) const {
    const Cell& c = at(row, column);
    if (c.kind == Kind::Integer)
        *out = double(c.i);
    else if (c.kind == Kind::Real)
        *out = c.d;
    else if (c.kind == Kind::Null)
        *out = 0;
    else
        return false;
    return true;
}

// A Real is refused even when it holds a whole number.
bool ResultRows::wholeNumber(size_t row, size_t column, qint64* out) const {
    const Cell& c = at(row, column);
    if (c.kind == Kind::Integer)
        *out = c.i;
    else if (c.kind == Kind::Null)
        *out = 0;
    else
        return false;
    return true;
}

bool ResultRows::text(size_t row, size_t column, QString* out) const {
    const Cell& c = at(row, column);
    // Only Text qualifies; a Blob returns false.
    if (c.kind != Kind::Text) return false;
    *out = QString::fromUtf8(bytesOf(c), c.size);
    return true;
}

}  // namespace dbase
