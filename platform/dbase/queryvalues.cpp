/*
 * Converts between the QVariant values of fields and parameters and SQLite cells, and reads field
 * values in the forms the procedures use. cellOf maps a QVariant to a Cell, and bindValue binds
 * that Cell to a statement parameter. fieldText, fieldInteger and fieldFloat turn a value that was
 * read into text or a number, throwing EDatabaseError on text that is not a number. sameFieldValue
 * compares a stored value with a wanted one. isNumber and parseNumber serve both the readers and
 * the comparison.
 */
#include "platform/dbase/queryvalues.h"

#include "platform/dbase/database.h"
#include "platform/text/decimalcomma.h"

#include <sqlite3.h>
#include <QDate>
#include <cmath>

namespace dbase {

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        // Bool counts as a number, so true reads and compares as 1.
        case QMetaType::Bool: return true;
        default: return false;
    }
}

bool parseNumber(QString text, double* out) {
    text = text.trimmed();
    // A comma is taken as the decimal separator only when the text has no dot: "62,45" becomes
    // 62.45, while "1.5" is left as it is.
    if (!text.contains(QLatin1Char('.'))) text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *out = text.toDouble(&ok);  // QString::toDouble is locale independent
    return ok;
}

}  // namespace

Cell cellOf(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long: return Cell::integer(v.toLongLong());
        case QMetaType::ULongLong:
        // Unsigned 64-bit values become reals because SQLite integers are signed, and a value
        // above the signed range would not fit.
        case QMetaType::ULong: return Cell::real(double(v.toULongLong()));
        case QMetaType::Double:
        case QMetaType::Float: return Cell::real(v.toDouble());
        case QMetaType::QDate: return Cell::text(v.toDate().toString(Qt::ISODate).toUtf8());
        case QMetaType::QByteArray: {
            Cell c;
            c.kind = Cell::Blob;
            c.bytes = v.toByteArray();
            return c;
        }
        default: return Cell::text(v.toString().toUtf8());
    }
}

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v) {
    const Cell c = cellOf(v);
    switch (c.kind) {
        case Cell::Null: sqlite3_bind_null(stmt, index); break;
        case Cell::Integer: sqlite3_bind_int64(stmt, index, c.i); break;
        case Cell::Real: sqlite3_bind_double(stmt, index, c.d); break;
        case Cell::Text:
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because c is destroyed
            // when this function returns.
            sqlite3_bind_text(stmt, index, c.bytes.constData(), int(c.bytes.size()), SQLITE_TRANSIENT);
            break;
        case Cell::Blob:
            sqlite3_bind_blob(stmt, index, c.bytes.constData(), int(c.bytes.size()), SQLITE_TRANSIENT);
            break;
    }
}

QString fieldText(const QVariant& v, bool isDate) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return decimalcomma::text(v.toDouble());
    if (isDate) {
        QDate d = QDate::fromString(v.toString(), Qt::ISODate);
        // ISO text becomes day.month.year with a two-digit day and month. Text that is not an ISO
        // date falls through and is returned unchanged.
        if (d.isValid()) return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return v.toString();
}

qint64 fieldInteger(const QVariant& v, const QString& field) {
    if (v.isNull()) return 0;
    // nearbyint rounds in the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (v.typeId() == QMetaType::Double) return qint64(std::nearbyint(v.toDouble()));
    if (isNumber(v)) return v.toLongLong();
    bool ok = false;
    // Text is trimmed first, so " 42 " reads as 42, while "4.2" or "4,2" is rejected with an error
    // that names the field.
    qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw EDatabaseError(
            QStringLiteral("„%1“ im Feld „%2“ ist kein gültiger ganzzahliger Wert.").arg(v.toString(), field));
    return n;
}

double fieldFloat(const QVariant& v, const QString& field) {
    if (v.isNull()) return 0;
    if (isNumber(v)) return v.toDouble();
    double d = 0;
    if (!parseNumber(v.toString(), &d))
        throw EDatabaseError(
            QStringLiteral("„%1“ im Feld „%2“ ist kein gültiger Gleitkommawert.").arg(v.toString(), field));
    return d;
}

bool sameFieldValue(const QVariant& stored, const QVariant& wanted) {
    // A null equals only another null, and never a number 0 or an empty text.
    if (stored.isNull() || wanted.isNull()) return stored.isNull() && wanted.isNull();
    if (isNumber(stored)) {
        double w = 0;
        if (isNumber(wanted)) return stored.toDouble() == wanted.toDouble();
        return parseNumber(wanted.toString(), &w) && stored.toDouble() == w;
    }
    // A wanted date matches stored text that holds the same date in ISO form.
    if (wanted.typeId() == QMetaType::QDate) return stored.toString() == wanted.toDate().toString(Qt::ISODate);
    if (isNumber(wanted)) {
        double s = 0;
        return parseNumber(stored.toString(), &s) && s == wanted.toDouble();
    }
    return stored.toString() == wanted.toString();
}

}  // namespace dbase
