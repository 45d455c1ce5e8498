// Checking values against a table's fields, and replacing all rows of a
// table in one step.

#include "platform/dbase/database.h"
#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/queryvalues.h"
#include "platform/dbase/tablefolder.h"
#include "platform/dbase/tablelocks.h"
#include "platform/text/cp1252.h"

namespace dbase {

// Text that the field would store other than given: characters without a
// byte in Windows-1252, or more characters than the field holds.
static void checkText(const DbfField& f, const Cell& v) {
    // Only text and numbers are checked. Numbers are turned into the text the field would hold, so
    // the integer 12345 in a field of length 4 is 5 characters and throws. Other kinds pass
    // through to encodeField.
    if (v.kind != Cell::Text && v.kind != Cell::Integer && v.kind != Cell::Real) return;
    const QString text = v.kind == Cell::Text      ? QString::fromUtf8(v.bytes)
                         : v.kind == Cell::Integer ? QString::number(v.i)
                                                   : QString::number(v.d, 'g', 15);
    const QByteArray bytes = cp1252::encode(text);
    // Encoding and then decoding gives back the same text only when every character has a byte in
    // Windows-1252.
    if (cp1252::decode(bytes) != text) {
        QString foreign;
        // Each offending character is listed once. Surrogate halves are skipped, so characters
        // outside the basic plane only show up as the "?" below.
        for (QChar c : text)
            if (!c.isSurrogate() && cp1252::decode(cp1252::encode(QString(c))) != QString(c) && !foreign.contains(c))
                foreign += c;
        if (foreign.isEmpty()) foreign = QStringLiteral("?");  // characters outside the basic plane
        throw EDatabaseError(
            QStringLiteral("„%1“ enthält Zeichen, die die Tabelle nicht speichern kann: %2").arg(text, foreign));
    }
    // Trailing blanks are what the field pads with anyway.
    QByteArray kept = bytes;
    while (kept.endsWith(' ')) kept.chop(1);
    // Windows-1252 has one byte per character, so the byte count is the character count. For
    // example, "ab  " fits a field of length 2 once its blanks are dropped.
    if (kept.size() > f.length)
        throw EDatabaseError(
            QStringLiteral("„%1“ ist %2 Zeichen lang, das Feld fasst %3").arg(text).arg(kept.size()).arg(f.length));
}

// Row 0 stands for "no row", as checkFieldValue passes it, and the message then names only the
// table and field.
static QString where(const QString& table, int row, const DbfField& f) {
    return row > 0 ? QStringLiteral("Tabelle „%1“, Zeile %2, Feld „%3“").arg(table).arg(row).arg(f.name)
                   : QStringLiteral("Tabelle „%1“, Feld „%2“").arg(table, f.name);
}

// Encodes the value into the field's bytes at out; raises EFieldValueError.
void encodeChecked(const DbfHeader& h, const DbfField& f, const Cell& v, char* out, const QString& table, int row) {
    // An EFieldValueError is rethrown as it is, so it is not wrapped twice. Any other
    // EDatabaseError from the check or the encoding gets the table, row and field put in front of
    // its message.
    try {
        if (f.type == 'C') checkText(f, v);
        encodeField(f, h.level7, v, out);
    } catch (const EFieldValueError&) {
        throw;
    } catch (const EDatabaseError& e) {
        throw EFieldValueError(QStringLiteral("%1: %2").arg(where(table, row, f), e.message()), row, f.name);
    }
}

namespace {

// A negative index from fieldIndex means the header has no field of that name.
const DbfField& fieldNamed(const DbfHeader& h, const QString& name, const QString& table, int row) {
    const int i = h.fieldIndex(name);
    if (i < 0) {
        const QString at = row > 0 ? QStringLiteral(" (Zeile %1)").arg(row) : QString();
        throw EFieldValueError(QStringLiteral("Die Tabelle „%1“ hat kein Feld „%2“%3.").arg(table, name, at), row,
                               name);
    }
    return h.fields[size_t(i)];
}

}  // namespace

// Checks one value against one field without writing anything. It reads only the header under a
// shared lock and encodes into a scratch buffer of the field's length.
void checkFieldValue(TDatabase& db, const QString& table, const QString& field, const QVariant& value) {
    const QString path = existingTablePath(db, table);
    const DbfHeader h = TableFile(path, table, LockKind::Shared).readHeader();
    const DbfField& f = fieldNamed(h, field, table, 0);
    QByteArray scratch(f.length, ' ');
    encodeChecked(h, f, cellOf(value), scratch.data(), table, 0);
}

// Replaces the table's records as one batch: every row is encoded into one buffer first, so any
// unknown field or bad value throws before anything is written.
void replaceTableRows(TDatabase& db, const QString& table, const std::vector<QVariantMap>& rows) {
    const QString path = existingTablePath(db, table);
    // The exclusive lock is held from the header read through the rewrite, so the records are
    // built for the layout they are written into.
    TableLocks::Exclusive lock(db.tableLocks(), path, table);
    TableFile& file = lock.file();
    const DbfHeader h = file.readHeader();
    // Fields a row's map does not name keep the blank record's bytes.
    const QByteArray blank = blankRecord(h);
    QByteArray records;
    records.reserve(qsizetype(rows.size()) * h.recordLength);
    int row = 0;
    for (const QVariantMap& values : rows) {
        // Rows are counted from 1 for messages, which matches the row > 0 test in where.
        ++row;
        QByteArray record = blank;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            const DbfField& f = fieldNamed(h, it.key(), table, row);
            encodeChecked(h, f, cellOf(it.value()), record.data() + f.offset, table, row);
        }
        records.append(record);
    }
    // With no rows, an empty buffer and a count of 0 are passed.
    file.rewrite(records, std::uint32_t(rows.size()), QStringLiteral("Ersetzen"));
}

}  // namespace dbase
