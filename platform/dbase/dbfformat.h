#pragma once
// The dBase table file: header, field descriptors and record layout of
// levels III, IV and 7. Pure byte work, no file access.

#include "platform/dbase/database.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace dbase {

struct DbfField {
    QString name;  // as stored (dBase writes upper case)
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;         // within the record; the deletion flag is byte 0
    int descriptorPos = 0;  // where its descriptor starts in the header
};

struct DbfHeader {
    std::uint8_t version = 0;
    std::uint32_t recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    bool productionIndex = false;
    bool level7 = false;
    std::vector<DbfField> fields;

    // File position of a record; record numbers start at 1.
    qint64 recordPos(std::uint32_t recno) const { return headerLength + qint64(recno - 1) * recordLength; }
    int fieldIndex(const QString& name) const;  // -1 when absent
    bool sameLayout(const DbfHeader& other) const;
};

namespace layout {
constexpr int kFixedHeader = 32;        // the part common to every level
constexpr int kDatePos = 1;             // YY MM DD, year since 1900
constexpr int kCountPos = 4;            // record count, 32 bit little endian
constexpr int kIndexFlagPos = 28;       // production index (.mdx) present
constexpr int kLevel7IndexFlag = 37;    // per-field index flag in a level-7 descriptor
constexpr int kLevel7NextAutoInc = 42;  // next autoincrement value in a level-7 descriptor (32 bit LE)
constexpr char kDescriptorEnd = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr char kLive = ' ';
constexpr char kDeleted = '*';
}  // namespace layout

// Length of the header as the file's first 32 bytes state it.
int declaredHeaderLength(const QByteArray& fixedHeader, const QString& table);
// Parses a complete header and checks its field layout (checkFieldLayout);
// throws EDatabaseError naming the table.
DbfHeader parseHeader(const QByteArray& header, const QString& table);
// Header and end-of-file mark of a new, empty level-IV table.
QByteArray buildEmptyTable(const std::vector<FieldDef>& fields);

// Whole records in a file of this size, and "" when the header's record
// count agrees with them, else the German reason naming the table. The file
// may end in an end-of-file mark, and hold one record more than counted
// when that one is marked deleted (an append that did not finish).
std::uint32_t wholeRecords(const DbfHeader& h, qint64 fileSize);
QString recordCountProblem(const DbfHeader& h, qint64 fileSize, char flagAfterLast, const QString& table);

// Little-endian helpers on raw header bytes.
std::uint32_t readU32(const char* p);
void writeU32(char* p, std::uint32_t v);
// Last-update date (bytes 1..3) set to today.
void stampToday(char* header);

}  // namespace dbase
