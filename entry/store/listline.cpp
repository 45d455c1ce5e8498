/*
 * Builds and parses the tab-separated lines of the numbered list boxes, where the number stands
 * between two tabs and the text follows. numberFromListLine reads back the number that
 * numberedListLine wrote.
 */
#include "entry/store/store.h"

#include <stdexcept>

namespace store {

QString numberedListLine(qint64 number, const QString& text) {
    return QLatin1Char('\t') + QString::number(number) + QLatin1Char('\t') + text;
}

QString driverListText(const QString& name, const QString& vorname, bool vornameIsNull) {
    return vornameIsNull ? name : name + QLatin1Char(' ') + vorname;
}

qint64 numberFromListLine(const QString& line) {
    // Section 1 is the text between the first and second tab: "\t42\tA B" gives "42". A line
    // without a tab gives an empty field and throws.
    const QString field = line.section(QLatin1Char('\t'), 1, 1).trimmed();
    bool ok = false;
    const qint64 number = field.toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(field).toStdString());
    return number;
}

}  // namespace store
