/*
 * Parses entry-field texts. Each function first checks the text against an anchored pattern, then
 * converts the captured parts with Qt, so anything outside the pattern yields nullopt instead of a
 * partial number.
 */
#include "core/runlogic/numbers.h"

#include <QRegularExpression>

namespace runlogic {

std::optional<double> commaFloat(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?)(\\d*)(?:,(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    // With no digit on either side of the comma, as in "," or "-", the text is rejected.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    // Rebuilt as a point-decimal text. For example, " -1,25e2 " becomes "-1.25e2", which is -125,
    // and ",5" becomes "0.5".
    QString plain = m.captured(1) + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2));
    if (!m.captured(3).isEmpty()) plain += QLatin1Char('.') + m.captured(3);
    if (!m.captured(4).isEmpty()) plain += QLatin1Char('e') + m.captured(4);
    bool ok = false;
    const double value = plain.toDouble(&ok);  // QString::toDouble is locale-independent (C locale)
    if (!ok) return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(const QString& text) {
    // Leading blanks are allowed but trailing blanks are not, so "7 " is no number.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = m.captured(1).toInt(&ok);
    // Values beyond the range of int make toInt fail, as with "99999999999", and yield nullopt.
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace runlogic
