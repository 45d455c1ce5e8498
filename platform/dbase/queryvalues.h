#pragma once
// Conversions between SQLite values and the QVariant values of fields and
// parameters, in the forms the procedures read them.

#include "platform/dbase/fieldcodec.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace dbase {

// A value as a statement binds it (a date as ISO text).
Cell cellOf(const QVariant& value);
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// A field's text: numbers as German number formatting
// writes them (decimal comma, only the decimals needed: "62,45", "9998").
QString fieldText(const QVariant& value, bool isDate);
// Whole number: a float is rounded, halves to even; text must be a whole number.
qint64 fieldInteger(const QVariant& value, const QString& field);
double fieldFloat(const QVariant& value, const QString& field);
// Equality of Locate: numbers by value, text exactly.
bool sameFieldValue(const QVariant& stored, const QVariant& wanted);

}  // namespace dbase
