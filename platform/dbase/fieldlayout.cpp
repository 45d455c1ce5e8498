/*
 * Validates a table header's field descriptors before the table is opened. limitsOf gives the
 * allowed length range for each type code, fieldProblem turns a descriptor outside that range, or
 * a numeric field with too many decimals, into a German reason, and checkFieldLayout walks the
 * fields in order. Every refusal is thrown as one EDatabaseError built by the refuse lambda.
 */
#include "platform/dbase/fieldlayout.h"

#include <QSet>

namespace dbase {

namespace {

struct LengthLimits {
    int least;
    int most;
};

// Level-7-only codes are looked up only when level7 is set, so 'I' in an older header falls
// through to the raw-bytes range 1 to 255.
LengthLimits limitsOf(char type, bool level7) {
    switch (type) {
        case 'C': return {1, 255};
        case 'N':
        case 'F': return {1, 20};
        case 'L': return {1, 1};
        case 'D': return {8, 8};
        case 'M': return {10, 10};
        default: break;
    }
    if (level7) {
        switch (type) {
            case 'B':
            case 'G': return {10, 10};
            case 'I':
            case '+': return {4, 4};
            case 'O':
            case '@': return {8, 8};
            default: break;
        }
    }
    return {1, 255};  // a type kept as raw bytes
}

QString allowedLengths(const LengthLimits& l) {
    return l.least == l.most ? QStringLiteral("zulässig ist nur die Länge %1").arg(l.least)
                             : QStringLiteral("zulässig sind %1 bis %2").arg(l.least).arg(l.most);
}

QString typeOf(const DbfField& f) { return QChar::fromLatin1(f.type); }

// Why the field cannot be what its descriptor says; "" when it can.
QString fieldProblem(const DbfField& f, bool level7) {
    const LengthLimits limits = limitsOf(f.type, level7);
    if (f.length < limits.least || f.length > limits.most)
        return QStringLiteral("das Feld „%1“ (Typ %2) hat die Länge %3, %4")
            .arg(f.name, typeOf(f))
            .arg(f.length)
            .arg(allowedLengths(limits));
    // Decimals must be fewer than the length: an N field of length 5 allows at most 4 decimals.
    if ((f.type == 'N' || f.type == 'F') && f.decimals >= f.length)
        return QStringLiteral("das Feld „%1“ (Typ %2, Länge %3) hat %4 Dezimalstellen, mehr als seine Länge erlaubt")
            .arg(f.name, typeOf(f))
            .arg(f.length)
            .arg(f.decimals);
    return {};
}

}  // namespace

void checkFieldLayout(const DbfHeader& h, const QString& table) {
    auto refuse = [&](const QString& why) {
        return EDatabaseError(QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden: %2.").arg(table, why));
    };
    QSet<QString> names;
    int bytes = 1;  // the deletion flag
    for (size_t i = 0; i < h.fields.size(); ++i) {
        const DbfField& f = h.fields[i];
        // Names are compared in lower case, so "Name" and "NAME" count as the same field.
        const QString key = f.name.toLower();
        // i + 1 turns the index into a 1-based ordinal for the message.
        if (key.isEmpty()) throw refuse(QStringLiteral("das %1. Feld hat keinen Namen").arg(i + 1));
        if (names.contains(key)) throw refuse(QStringLiteral("der Feldname „%1“ kommt zweimal vor").arg(f.name));
        names.insert(key);
        const QString problem = fieldProblem(f, h.level7);
        if (!problem.isEmpty()) throw refuse(problem);
        bytes += f.length;
    }
    // Fields C10 and N5 add up to 1 + 10 + 5 = 16 bytes, which must equal recordLength.
    if (bytes != h.recordLength)
        throw refuse(QStringLiteral("die Längen der Felder bis „%1“ ergeben %2 Bytes je Datensatz, ihr Kopf nennt %3")
                         .arg(h.fields.back().name)
                         .arg(bytes)
                         .arg(h.recordLength));
}

}  // namespace dbase
