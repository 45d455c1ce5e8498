/*
 * Converts day-file numbers between doubles and German decimal text. Writing uses up to 15
 * significant digits with a comma. Reading trims the text, checks it against a strict pattern,
 * then swaps the comma for a point before converting.
 */
#include "output/dayfile/daynumbers.h"

#include <QRegularExpression>
#include <cstdio>

namespace dayfile {

namespace {

const QRegularExpression& decimalPattern() {
    // Accepts forms like "12", "-3,5", "2," and ",5"; a point, an exponent or a blank inside the
    // number does not match.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)$"));
    return pattern;
}

const QRegularExpression& wholePattern() {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    return pattern;
}

std::optional<double> parseMatching(const QString& text, const QRegularExpression& pattern) {
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch()) return std::nullopt;
    QString c = trimmed;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

QString numberText(double value) {
    if (value == 0) return QStringLiteral("0");  // also -0
    char buffer[64];
    // %.15g drops trailing zeros, e.g. 2.5 gives "2.5", written "2,5", and 3 gives "3".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString numberText(const QVariant& value) {
    // A NULL or invalid value writes an empty field, which reads back as blank.
    if (!value.isValid() || value.isNull()) return QString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value that does not convert to a number is written as its plain text.
    return ok ? numberText(number) : value.toString();
}

std::optional<double> parseNumber(const QString& text) { return parseMatching(text, decimalPattern()); }

std::optional<double> parseWholeNumber(const QString& text) { return parseMatching(text, wholePattern()); }

}  // namespace dayfile
