/*
 * Extracts field n of a separated line by cutting off one field per separator.
 */
#include "entry/fields/textfield.h"

QString holeFeld(const QString& separator, const QString& line, int n) {
    if (n <= 0 || separator.isEmpty()) return {};
    // Appending a missing separator lets the last field end like the others: "a;b" becomes "a;b;".
    QString rest = line.endsWith(separator) ? line : line + separator;
    QString field;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) return {};
        field = rest.left(at);
        rest = rest.mid(at + separator.size());
    }
    return field;
}
