#pragma once
// The rows of a query's result. Numbers sit in the cells themselves and
// texts in one byte buffer, both kept for the next result: a live list of
// thousands of rows then costs no allocation per value, and closing it frees
// nothing one by one. A value is turned into a QVariant only when it is read.

#include <QVariant>

#include <cstdint>
#include <vector>

struct sqlite3_stmt;

namespace dbase {

class ResultRows {
  public:
    // Empties the rows for a result of `width` columns.
    void reset(size_t width);
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Values are added one by one; endRow closes the row they make.
    void addColumn(sqlite3_stmt* stmt, int column);
    void endRow() { ++count_; }
    void appendBlank();
    void erase(size_t row);

    // The value as the statement returned it: a whole number as qint64,
    // a float as double, a text as QString, a blob as QByteArray.
    QVariant value(size_t row, size_t column) const;
    void set(size_t row, size_t column, const QVariant& value);
    std::vector<QVariant> copy(size_t row) const;
    void assign(size_t row, const std::vector<QVariant>& values);

    // Direct reads for the common cases; false when the value is of
    // another kind and has to be read through value().
    bool isNull(size_t row, size_t column) const;
    bool number(size_t row, size_t column, double* out) const;
    bool wholeNumber(size_t row, size_t column, qint64* out) const;
    bool text(size_t row, size_t column, QString* out) const;

  private:
    enum class Kind : std::uint8_t { Null, Integer, Real, Text, Blob, Other };
    struct Cell {
        Kind kind = Kind::Null;
        std::uint32_t size = 0;  // bytes of a text or blob
        union {
            qint64 i = 0;
            double d;
            size_t offset;  // into bytes_, or into others_ for Other
        };
    };
    const Cell& at(size_t row, size_t column) const { return cells_[row * width_ + column]; }
    const char* bytesOf(const Cell& c) const { return c.size ? bytes_.data() + c.offset : nullptr; }

    size_t width_ = 0;
    size_t count_ = 0;
    std::vector<Cell> cells_;
    std::vector<char> bytes_;
    std::vector<QVariant> others_;  // values set by an edit, kept exactly as given
};

}  // namespace dbase
