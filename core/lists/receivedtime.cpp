/*
 * Splits received time lines into the texts of the minutes and seconds fields, and reads numbers
 * written with a decimal comma. It also turns a label's time into seconds, builds the question
 * shown before a previous time is subtracted, and finds the row of the received-times list that
 * holds an assigned line.
 */
#include "core/lists/receivedtime.h"

#include <cstdlib>

#include <QRegularExpression>

namespace lists {

namespace {

constexpr QChar colon = QLatin1Char(':');
constexpr int assignedSecondsLength = 6;
constexpr int takenSecondsLength = 5;
constexpr int splitSecondsLength = 8;

}  // namespace

std::optional<double> commaNumber(const QString& text) {
    // The pattern accepts "23,45", "1", "1," and ",5" with an optional sign; it rejects "1.5", an
    // empty text and inner blanks.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+,?\\d*|,\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    QString c = trimmed;
    return c.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double requireCommaNumber(const QString& text) {
    const std::optional<double> value = commaNumber(text);
    if (!value) throw std::invalid_argument(QStringLiteral("„%1“ ist keine gültige Zahl.").arg(text).toStdString());
    return *value;
}

MinutesSeconds assignedTime(const QString& line) {
    const int p = line.indexOf(colon);
    // For "01:23,45" this gives "01" and "23,45". Without a colon p is -1, so minutes are empty
    // and seconds are the first six characters.
    return {line.left(std::max(p, 0)).trimmed(), line.mid(p + 1, assignedSecondsLength).trimmed()};
}

MinutesSeconds takenTime(const QString& line) {
    const int p = line.indexOf(colon);
    // For "1:05,3" p is 1, so from clips to 0 and minutes are "1".
    const int from = std::max(p - 2, 0);
    return {p < 0 ? QString() : line.mid(from, p - from), line.mid(p + 1, takenSecondsLength).trimmed()};
}

MinutesSeconds splitTimeText(const QString& text) {
    const int p = text.indexOf(colon);
    return {text.left(std::max(p, 0)).trimmed(), text.mid(p + 1, splitSecondsLength).trimmed()};
}

double labelTimeSeconds(const QString& label) {
    const MinutesSeconds parts = splitTimeText(label);
    // "1:23,45" gives 1 * 60 + 23.45 = 83.45 seconds.
    return requireCommaNumber(parts.minutes) * 60 + requireCommaNumber(parts.seconds);
}

QString subtractionQuestion(const QString& minutes, const QString& seconds, const QString& previous,
                            const QString& difference) {
    return QStringLiteral("Achtung! Die soeben empfangene Zeit ") + minutes + ':' + seconds +
           QStringLiteral("\n\r wird gekürzt um die vorher eingetragene Zeit ") + previous +
           QStringLiteral("\n\rauf die Fahrzeit ") + difference + QStringLiteral("  - Weiter?? ");
}

int assignedTimeRow(const QStringList& lines, const QString& line, int row) {
    int best = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] == line && (best < 0 || std::abs(i - row) < std::abs(best - row))) best = i;
    return best;
}

}  // namespace lists
