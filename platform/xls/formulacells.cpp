/*
 * Recovers the stored results of formula cells from an .xls workbook's cell stream. readGlobals
 * reads the first part's sheet list and whether the stream is of the Excel 97 form; sheetPosition
 * picks the named worksheet's offset, else the first worksheet's; formulaValues walks that sheet's
 * records, turning each formula's result into text and taking a text result from the string record
 * that follows it. Texts are decoded in the Excel 97 form or the older byte form, as the first
 * begin record says.
 */
#include "platform/xls/formulacells.h"

#include "platform/text/cp1252.h"
#include "platform/xls/xlsreader.h"

#include <QtEndian>

#include <cstring>
#include <optional>

namespace xls {

namespace {

// Record types of the cell stream.
constexpr quint16 beginOfPart = 0x0809;
constexpr quint16 endOfPart = 0x000A;
constexpr quint16 sheetEntry = 0x0085;
constexpr quint16 formulaRecord = 0x0006;
constexpr quint16 stringRecord = 0x0207;
constexpr quint16 continueRecord = 0x003C;
// The version in the first begin record that marks the Excel 97 form; any other version is read as
// the older form.
constexpr quint16 excel97 = 0x0600;
// Sheet-entry kind of a plain worksheet; entries of other kinds are passed over.
constexpr quint8 worksheetKind = 0;

// data points into the stream and stays valid only while the stream does.
struct Record {
    quint16 type = 0;
    const char* data = nullptr;
    int size = 0;
};

quint16 u16(const char* at) { return qFromLittleEndian<quint16>(at); }

// The records from a position on; a record cut off by the end of the stream
// ends them.
class Records {
  public:
    Records(const QByteArray& stream, qsizetype at) : stream_(stream), at_(at) {}
    std::optional<Record> next() {
        // A negative position or fewer than 4 bytes left for the header ends the records; e.g.
        // position 10 in a 13-byte stream gives nothing.
        if (at_ < 0 || at_ + 4 > stream_.size()) return std::nullopt;
        const char* head = stream_.constData() + at_;
        // The header is a 16-bit type, then a 16-bit size, then that many bytes of data.
        const Record record{u16(head), head + 4, u16(head + 2)};
        if (at_ + 4 + record.size > stream_.size()) return std::nullopt;
        at_ += 4 + record.size;
        return record;
    }
    // Reads the next record through a copy of the position, leaving this one where it is.
    std::optional<Record> peek() const { return Records(stream_, at_).next(); }

  private:
    const QByteArray& stream_;
    qsizetype at_;
};

struct SheetEntry {
    quint32 position = 0;
    quint8 kind = 0;
    QString name;
};

// A text of the Excel 97 form: its length, then characters of one byte or
// two (a flag says which) that may run on into the following records, each
// of which then begins with that flag again.
QString wideFormText(const std::vector<Record>& parts, int lengthBytes) {
    // The first part must hold the length and the flag byte after it.
    if (parts.empty() || parts[0].size < lengthBytes + 1) return {};
    const int length = lengthBytes == 1 ? quint8(parts[0].data[0]) : u16(parts[0].data);
    // Bit 0 of the flag means two bytes a character.
    bool wide = parts[0].data[lengthBytes] & 1;
    size_t part = 0;
    int at = lengthBytes + 1;
    QString text;
    while (text.size() < length) {
        const Record& r = parts[part];
        // When the current part cannot hold another character, the next part goes on after its own
        // flag byte; e.g. 6 characters in the first record and 4 more after the next record's flag
        // make a 10-character text.
        if (at + (wide ? 2 : 1) > r.size) {
            // Running out of parts ends the text short rather than failing.
            if (++part >= parts.size() || parts[part].size < 1) break;
            wide = parts[part].data[0] & 1;
            at = 1;
            continue;
        }
        text += wide ? QChar(u16(r.data + at)) : QChar(quint8(r.data[at]));
        at += wide ? 2 : 1;
    }
    return text;
}

// The Excel 5 form: the length, then one byte a character.
QString byteFormText(const Record& r, int lengthBytes) {
    if (r.size < lengthBytes) return {};
    const int length = lengthBytes == 1 ? quint8(r.data[0]) : u16(r.data);
    // The length is capped to the bytes present, so a record cut short gives a shorter text.
    return cp1252::decode(r.data + lengthBytes, qMin(length, r.size - lengthBytes));
}

QString errorName(quint8 code) {
    switch (code) {
        case 0x00: return QStringLiteral("#NULL!");
        case 0x07: return QStringLiteral("#DIV/0!");
        case 0x0F: return QStringLiteral("#VALUE!");
        case 0x17: return QStringLiteral("#REF!");
        case 0x1D: return QStringLiteral("#NAME?");
        case 0x24: return QStringLiteral("#NUM!");
        // Any other error code shows as #N/A.
        default: return QStringLiteral("#N/A");
    }
}

struct Globals {
    bool excel97 = true;
    std::vector<SheetEntry> sheets;
};

Globals readGlobals(const QByteArray& stream) {
    Globals globals;
    Records records(stream, 0);
    const std::optional<Record> first = records.next();
    // A stream that does not start with a begin record yields no sheets, so formulaValues returns
    // nothing.
    if (!first || first->type != beginOfPart || first->size < 2) return globals;
    globals.excel97 = u16(first->data) == excel97;
    for (std::optional<Record> r = records.next(); r && r->type != endOfPart; r = records.next()) {
        // A sheet entry holds the 32-bit position of the sheet's begin record at offset 0, its
        // kind at 5 and its name from 6 with a one-byte length.
        if (r->type != sheetEntry || r->size < 7) continue;
        const Record name{0, r->data + 6, r->size - 6};
        globals.sheets.push_back({qFromLittleEndian<quint32>(r->data), quint8(r->data[5]),
                                  globals.excel97 ? wideFormText({name}, 1) : byteFormText(name, 1)});
    }
    return globals;
}

std::optional<quint32> sheetPosition(const Globals& globals, const QString& name) {
    std::optional<quint32> first;
    for (const SheetEntry& sheet : globals.sheets) {
        if (sheet.kind != worksheetKind) continue;
        // A worksheet of the given name wins; otherwise the first worksheet, and with no worksheet
        // at all nothing.
        if (sheet.name == name) return sheet.position;
        if (!first) first = sheet.position;
    }
    return first;
}

}  // namespace

std::vector<FormulaValue> formulaValues(const QByteArray& workbookStream, const QString& sheetName) {
    const Globals globals = readGlobals(workbookStream);
    const std::optional<quint32> position = sheetPosition(globals, sheetName);
    std::vector<FormulaValue> values;
    if (!position) return values;
    Records records(workbookStream, qsizetype(*position));
    const std::optional<Record> first = records.next();
    if (!first || first->type != beginOfPart) return values;
    // A text result follows its formula in a record of its own.
    constexpr size_t none = size_t(-1);
    // Index in values of the formula whose text result is still to come; none while no text is
    // awaited.
    size_t awaitingText = none;
    // Charts embedded in the sheet are parts of their own within it.
    for (int depth = 1; depth > 0;) {
        const std::optional<Record> r = records.next();
        if (!r) break;
        if (r->type == beginOfPart) ++depth;
        if (r->type == endOfPart) --depth;
        if (depth != 1) continue;
        if (r->type == stringRecord && awaitingText != none) {
            std::vector<Record> parts{*r};
            // Continue records after the string record hold the rest of a long text; peek checks
            // the type before one is taken.
            for (std::optional<Record> more = records.peek(); more && more->type == continueRecord;
                 more = records.peek())
                parts.push_back(*records.next());
            // In the older form the text is read from the string record alone.
            values[awaitingText].text = globals.excel97 ? wideFormText(parts, 2) : byteFormText(*r, 2);
            awaitingText = none;
            continue;
        }
        // A formula record needs row, column, format and the 8-byte result, 14 bytes, or it is
        // skipped.
        if (r->type != formulaRecord || r->size < 14) continue;
        FormulaValue value{u16(r->data), u16(r->data + 2), {}};
        const char* result = r->data + 6;
        // The 8-byte result is a number unless its top two bytes are both 0xFF; then its first
        // byte tells text (0), boolean (1) or error (2).
        if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
            const quint64 bits = qFromLittleEndian<quint64>(result);
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            value.text = numberText(number);
        } else if (result[0] == 0) {
            // The value is stored now with empty text and filled in when the string record
            // arrives.
            awaitingText = values.size();
        } else if (result[0] == 1) {
            value.text = result[2] ? QStringLiteral("1") : QStringLiteral("0");
        } else if (result[0] == 2) {
            value.text = errorName(quint8(result[2]));
        }
        // Every formula in the sheet gets an entry, also one whose result kind is handled by no
        // branch above, which keeps empty text.
        values.push_back(value);
    }
    return values;
}

}  // namespace xls
