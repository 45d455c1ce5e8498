#pragma once
// Field values of a record: dBase bytes to SQL values and back.

#include "platform/dbase/dbfformat.h"

#include <QByteArray>
#include <cstdint>

namespace dbase {

// One value as SQLite knows it. Text is UTF-8.
struct Cell {
    enum Kind : unsigned char { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    qint64 i = 0;
    double d = 0;
    QByteArray bytes;

    static Cell integer(qint64 v) {
        Cell c;
        c.kind = Integer;
        c.i = v;
        return c;
    }
    static Cell real(double v) {
        Cell c;
        c.kind = Real;
        c.d = v;
        return c;
    }
    static Cell text(QByteArray v) {
        Cell c;
        c.kind = Text;
        c.bytes = std::move(v);
        return c;
    }
};

// A value as the table cache keeps it, in 16 bytes: text and blob bytes
// lie elsewhere (in the cache's buffer, or in the Cell it was made from).
struct CellView {
    Cell::Kind kind = Cell::Null;
    std::uint32_t size = 0;
    union {
        qint64 i = 0;
        double d;
        const char* data;
    };

    // Points into the cell's bytes: the cell must outlive the view.
    static CellView of(const Cell& c) {
        CellView v;
        v.kind = c.kind;
        if (c.kind == Cell::Integer) v.i = c.i;
        if (c.kind == Cell::Real) v.d = c.d;
        if (c.kind == Cell::Text || c.kind == Cell::Blob) {
            v.data = c.bytes.constData();
            v.size = std::uint32_t(c.bytes.size());
        }
        return v;
    }
};

class MemoFile;

// Whether the layer reads and writes this field type (others are kept as
// they are and read as raw bytes, memo fields from the memo file).
bool supportedType(const DbfField& field, bool level7);
// Whether the field's value lies in the memo file and the record holds its
// block number: text (M) in every level, binary (B) and OLE (G) in level 7.
bool memoField(const DbfField& field, bool level7);
// SQL column type: INTEGER, REAL, TEXT, TEXTDATE (text affinity, ISO
// dates), BOOLEAN or BLOB.
const char* sqlType(const DbfField& field, bool level7);

// A memo field reads its value from `memo`; without one, its raw bytes.
Cell decodeField(const DbfField& field, bool level7, const char* p, const MemoFile* memo = nullptr);
// Writes field.length bytes at out; throws EDatabaseError naming the field
// when the value does not fit or has the wrong kind.
void encodeField(const DbfField& field, bool level7, const Cell& value, char* out);

// Encodes like encodeField, and also refuses text with characters outside
// Windows-1252 or longer than the field (which encodeField would store as
// "?" and cut). Raises EFieldValueError naming table, row (when > 0) and field.
void encodeChecked(const DbfHeader& h, const DbfField& f, const Cell& v, char* out, const QString& table, int row);

// A live record with every field blank (what a new record starts as).
QByteArray blankRecord(const DbfHeader& h);

// Right-aligned number text rounded to the decimals (half away from zero);
// throws when it is wider than the field.
QByteArray formatNumber(const DbfField& field, double value);

}  // namespace dbase
