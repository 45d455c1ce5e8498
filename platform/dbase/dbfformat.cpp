/*
 * Reads and writes the fixed dBase header and field descriptors as raw bytes. parseHeader uses
 * declaredHeaderLength to check the version and learn the header length. It then walks the
 * descriptors, gives each field its offset within the record, and ends with checkFieldLayout.
 * wholeRecords and recordCountProblem compare the header's record count with the file size.
 * buildEmptyTable writes a fresh header from FieldDef lists that validateNewField has checked, and
 * every multi-byte integer it reads or writes is little endian.
 */
#include "platform/dbase/dbfformat.h"

#include "platform/dbase/fieldlayout.h"

#include <QDate>
#include <algorithm>
#include <cstring>

namespace dbase {

namespace {

// Only these five first bytes are accepted; any other makes declaredHeaderLength throw before
// anything else is read.
bool supportedVersion(std::uint8_t v) { return v == 0x03 || v == 0x83 || v == 0x8B || v == 0x04 || v == 0x8C; }

// Always two hex digits with a leading zero, so 3 becomes "0x03".
QString hexByte(std::uint8_t v) { return QStringLiteral("0x%1").arg(v, 2, 16, QLatin1Char('0')); }

EDatabaseError broken(const QString& table, const QString& why) {
    return EDatabaseError(QStringLiteral("Die Tabelle „%1“ ist keine lesbare dBase-Datei: %2.").arg(table, why));
}

// Stops at the first NUL or after max bytes, so a name that fills every byte with no terminator is
// still read; surrounding blanks are then dropped.
QString nameFrom(const char* p, int max) {
    int n = 0;
    while (n < max && p[n] != '\0') ++n;
    return QString::fromLatin1(p, n).trimmed();
}

// Unsigned 16-bit little endian: bytes 0x10 0x01 give 0x0110, which is 272.
int u16(const char* p) { return static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8); }

void validateNewField(const FieldDef& f) {
    auto bad = [&](const QString& why) {
        return EDatabaseError(QStringLiteral("Feld „%1“ kann nicht angelegt werden: %2.").arg(f.name, why));
    };
    // Names must be 1 to 10 characters, start with a letter, and after that hold only ASCII
    // letters, digits or underscore.
    if (f.name.isEmpty() || f.name.size() > 10 || !f.name[0].isLetter())
        throw bad(QStringLiteral("der Name muss mit einem Buchstaben beginnen und darf höchstens 10 Zeichen haben"));
    for (QChar c : f.name)
        if (c.unicode() > 0x7F || !(c.isLetterOrNumber() || c == QLatin1Char('_')))
            throw bad(QStringLiteral("unzulässiges Zeichen im Namen"));
    bool ok = false;
    switch (f.type) {
        case 'C': ok = f.length >= 1 && f.length <= 254 && f.decimals == 0; break;
        case 'N':
        case 'F':
            // Numeric fields may be up to 20 wide, and any decimals must leave two places for the
            // point and a leading digit or sign: N 5,3 passes, N 5,4 fails.
            ok = f.length >= 1 && f.length <= 20 && f.decimals >= 0 && (f.decimals == 0 || f.decimals <= f.length - 2);
            break;
        case 'L': ok = f.length == 1 && f.decimals == 0; break;
        case 'D': ok = f.length == 8 && f.decimals == 0; break;
        // Any type other than C, N, F, L or D is refused outright, before the length check.
        default: throw bad(QStringLiteral("Feldtyp %1 gibt es in dBase IV nicht").arg(QChar::fromLatin1(f.type)));
    }
    if (!ok)
        throw bad(QStringLiteral("Länge %1 mit %2 Dezimalstellen passt nicht zum Typ").arg(f.length).arg(f.decimals));
}

}  // namespace

std::uint32_t readU32(const char* p) {
    auto b = [p](int i) { return std::uint32_t(static_cast<unsigned char>(p[i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

void writeU32(char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void stampToday(char* header) {
    QDate today = QDate::currentDate();
    // The year is kept as an offset from 1900 in a single byte, followed by the month and the day.
    header[layout::kDatePos] = static_cast<char>(today.year() - 1900);
    header[layout::kDatePos + 1] = static_cast<char>(today.month());
    header[layout::kDatePos + 2] = static_cast<char>(today.day());
}

int DbfHeader::fieldIndex(const QString& name) const {
    // The search ignores case and stops at the first match, so of two names differing only in case
    // only the first is ever found.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Compares header length, record length and each descriptor in order. Unlike fieldIndex, names are
// compared with case here, and version, record count and index flag are ignored.
bool DbfHeader::sameLayout(const DbfHeader& o) const {
    if (headerLength != o.headerLength || recordLength != o.recordLength || fields.size() != o.fields.size())
        return false;
    for (size_t i = 0; i < fields.size(); ++i) {
        const DbfField &a = fields[i], &b = o.fields[i];
        if (a.name != b.name || a.type != b.type || a.length != b.length || a.decimals != b.decimals) return false;
    }
    return true;
}

int declaredHeaderLength(const QByteArray& fixed, const QString& table) {
    // Only the fixed 32 bytes are examined: first their size, then the version, then the length in
    // bytes 8 and 9.
    if (fixed.size() < layout::kFixedHeader) throw broken(table, QStringLiteral("die Datei ist zu kurz"));
    auto version = static_cast<std::uint8_t>(fixed[0]);
    if (!supportedVersion(version))
        throw broken(table, QStringLiteral("unbekannte dBase-Version %1").arg(hexByte(version)));
    return u16(fixed.constData() + 8);
}

DbfHeader parseHeader(const QByteArray& bytes, const QString& table) {
    DbfHeader h;
    h.headerLength = declaredHeaderLength(bytes, table);
    const char* p = bytes.constData();
    h.version = static_cast<std::uint8_t>(p[0]);
    // Level 7 is recognized by the low three bits of the version being 4, which holds for 0x04 and
    // 0x8C but not for 0x03, 0x83 or 0x8B.
    h.level7 = (h.version & 0x07) == 4;
    h.recordCount = readU32(p + layout::kCountPos);
    h.recordLength = u16(p + 10);
    h.productionIndex = p[layout::kIndexFlagPos] != 0;
    // A nonzero byte 15 is taken as encryption, and the table is refused.
    if (p[15] != 0) throw broken(table, QStringLiteral("die Tabelle ist verschlüsselt"));
    // This can only be checked once the declared length is known; the descriptor loop below relies
    // on every byte up to it being present.
    if (bytes.size() < h.headerLength) throw broken(table, QStringLiteral("der Kopf ist unvollständig"));

    // Level-7 descriptors are 48 bytes with a 32-byte name and start at byte 68; older ones are 32
    // bytes with an 11-byte name and start right after the fixed header.
    const int descriptorSize = h.level7 ? 48 : 32;
    const int nameSize = h.level7 ? 32 : 11;
    const int typePos = h.level7 ? 32 : 11;
    const int lengthPos = h.level7 ? 33 : 16;
    int pos = h.level7 ? 68 : 32;
    // Offsets start at 1 because byte 0 of each record is the deletion flag; for fields C 10 and N
    // 5 the offsets are 1 and 11.
    int offset = 1;
    // Stops at the terminator byte, or earlier when a whole descriptor would no longer fit within
    // the declared header length.
    while (pos + descriptorSize <= h.headerLength && p[pos] != layout::kDescriptorEnd) {
        DbfField f;
        f.name = nameFrom(p + pos, nameSize);
        f.type = p[pos + typePos];
        f.length = static_cast<unsigned char>(p[pos + lengthPos]);
        f.decimals = static_cast<unsigned char>(p[pos + lengthPos + 1]);
        f.offset = offset;
        f.descriptorPos = pos;
        offset += f.length;
        h.fields.push_back(f);
        pos += descriptorSize;
    }
    if (h.fields.empty()) throw broken(table, QStringLiteral("keine Felder"));
    checkFieldLayout(h, table);
    return h;
}

std::uint32_t wholeRecords(const DbfHeader& h, qint64 fileSize) {
    // A file no longer than its header, or a zero record length, holds no records; otherwise the
    // count is capped at the 32-bit maximum.
    if (fileSize <= h.headerLength || h.recordLength <= 0) return 0;
    return std::uint32_t(std::min<qint64>((fileSize - h.headerLength) / h.recordLength, 0xFFFFFFFFLL));
}

QString recordCountProblem(const DbfHeader& h, qint64 fileSize, char flagAfterLast, const QString& table) {
    const std::uint32_t whole = wholeRecords(h, fileSize);
    // These are the bytes left after the last whole record. With header 97, record length 21 and
    // file size 182, the 85 bytes hold 4 records and leave 1.
    const qint64 rest = fileSize - h.headerLength - qint64(whole) * h.recordLength;
    const bool tidyEnd = rest <= 1;  // nothing or the end-of-file mark
    // The file is consistent when at most one byte is left over and either the count matches or
    // there is exactly one extra record whose flag is the deletion mark.
    if (tidyEnd && (whole == h.recordCount || (whole == h.recordCount + 1 && flagAfterLast == layout::kDeleted)))
        return {};
    // With equal counts, the only case that reaches here is a tail of two or more bytes, which is
    // reported as a record cut off midway.
    QString why;
    if (h.recordCount > whole)
        why = QStringLiteral("ihr Kopf nennt %1 Datensätze, die Datei enthält aber nur %2 vollständige")
                  .arg(h.recordCount)
                  .arg(whole);
    else if (h.recordCount < whole)
        why = QStringLiteral("ihr Kopf nennt %1 Datensätze, die Datei enthält aber %2").arg(h.recordCount).arg(whole);
    else
        why = QStringLiteral("die Datei endet mitten in einem Datensatz");
    return QStringLiteral("Die Tabelle „%1“ ist beschädigt: %2.").arg(table, why);
}

QByteArray buildEmptyTable(const std::vector<FieldDef>& fields) {
    if (fields.empty()) throw EDatabaseError(QStringLiteral("Eine Tabelle braucht mindestens ein Feld."));
    // 32 fixed bytes, 32 per field and one terminator byte, so two fields give 97.
    const int headerLength = layout::kFixedHeader + 32 * int(fields.size()) + 1;
    // Starts at 1 to leave room for the deletion flag.
    int recordLength = 1;
    for (const FieldDef& f : fields) {
        validateNewField(f);
        recordLength += f.length;
    }
    if (recordLength > 0xFFFF) throw EDatabaseError(QStringLiteral("Die Datensätze der Tabelle wären zu lang."));
    // One byte past the header holds the end-of-file mark; every byte not set below, the record
    // count among them, stays zero.
    QByteArray out(headerLength + 1, '\0');
    char* p = out.data();
    // The version byte 0x03 makes parseHeader read this header back with 32-byte descriptors.
    p[0] = 0x03;
    stampToday(p);
    p[8] = char(headerLength & 0xFF);
    p[9] = char(headerLength >> 8);
    p[10] = char(recordLength & 0xFF);
    p[11] = char(recordLength >> 8);
    p[29] = 0x57;  // language driver: Windows ANSI (1252)
    int pos = layout::kFixedHeader;
    for (const FieldDef& f : fields) {
        // Names are stored in upper case; validateNewField limited them to 10 ASCII characters, so
        // they fit the 11 name bytes with a zero left after them.
        QByteArray name = f.name.toUpper().toLatin1();
        memcpy(p + pos, name.constData(), name.size());
        p[pos + 11] = f.type;
        p[pos + 16] = char(f.length);
        p[pos + 17] = char(f.decimals);
        pos += 32;
    }
    p[pos] = layout::kDescriptorEnd;
    p[pos + 1] = layout::kEndOfFile;
    return out;
}

}  // namespace dbase
