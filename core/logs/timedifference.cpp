/*
 * Converts device times between hh:mm:ss,cc text and hundredths of a second, derives the event-log
 * viewer's difference between the two lowest selected lines, and splits a time for the transfer.
 */
#include "core/logs/timedifference.h"

#include <cstdlib>
#include <stdexcept>

namespace logs {

namespace {

// Characters from..from+1 of the text, counted from 1.
int numberAt(const QString& text, qsizetype from) {
    // The place is counted from 1, hence from - 1; in "hh:mm:ss,cc" the minutes stand at 4, the
    // seconds at 7 and the hundredths at 10.
    const QString digits = text.mid(from - 1, 2);
    bool ok = false;
    const int value = digits.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("'%1' ist keine gültige Zahl (Zeit '%2')").arg(digits, text).toStdString());
    return value;
}

}  // namespace

int zeitInHundertstel(const QString& text) {
    // For "00:02:03,45" this gives 2 × 6000 + 3 × 100 + 45 = 12345.
    return numberAt(text, 4) * 6000 + numberAt(text, 7) * 100 + numberAt(text, 10);
}

QString hundertstelInZeit(int hundredths) {
    // The parts are taken from the absolute value so that none comes out negative: -150 gives 0
    // minutes, 1 second and 50 hundredths, shown as "-0:01,50".
    const int n = std::abs(hundredths);
    const int m = n / 6000;
    const int s = (n - m * 6000) / 100;
    const int c = n - m * 6000 - s * 100;
    return QStringLiteral("%1%2:%3,%4")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(m)
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(c, 2, 10, QLatin1Char('0'));
}

QString timeOfLine(const QString& line) {
    const qsizetype colon = line.indexOf(':');
    // When the colon lies within the first two characters, or there is none and indexOf gives -1,
    // the text is read from its start.
    return line.mid(std::max<qsizetype>(0, colon - 2), 11);
}

std::optional<QString> zeitDifferenz(const QStringList& selectedLines) {
    if (selectedLines.isEmpty()) return std::nullopt;
    const int lowest = zeitInHundertstel(timeOfLine(selectedLines.last()));
    const int above =
        selectedLines.size() > 1 ? zeitInHundertstel(timeOfLine(selectedLines.at(selectedLines.size() - 2))) : 0;
    return hundertstelInZeit(lowest - above);
}

TransferTime splitTransferTime(const QString& time) {
    const qsizetype colon = time.indexOf(':');
    // Without a ':' the minutes are the whole text and the seconds its first five characters.
    return {time.left(colon), time.mid(colon + 1, 5).trimmed()};
}

}  // namespace logs
