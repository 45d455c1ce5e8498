#pragma once
// The time between two device lines of the event-log viewer, in hundredths
// of a second, and its text.

#include <QString>
#include <QStringList>
#include <optional>

namespace logs {

// Text laid out as hh:mm:ss,cc: minutes × 6000 + seconds × 100 +
// hundredths; the hours are not read. Raises std::runtime_error (German)
// when a place holds no number.
int zeitInHundertstel(const QString& text);

// m:ss,cc (12345 gives 2:03,45); a negative value shows one "-" in front.
QString hundertstelInZeit(int hundredths);

// The eleven characters of a device line that hold its time: they begin two
// characters before the line's first ':'.
QString timeOfLine(const QString& line);

// The viewer's difference over the selected lines, given top to bottom:
// the lowest minus the one above it (0 while there is only one). Lines
// above those two are not read. Nothing when no line is selected.
std::optional<QString> zeitDifferenz(const QStringList& selectedLines);

// "Zeit übernehmen": minutes before the first ':', seconds the five
// characters after it, trimmed.
struct TransferTime {
    QString minutes;
    QString seconds;
};
TransferTime splitTransferTime(const QString& time);

}  // namespace logs
