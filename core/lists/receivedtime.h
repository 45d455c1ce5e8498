#pragma once
// Received times ("01:23,45") taken into the minutes and seconds fields, and
// the subtraction of a previous clock reading.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace lists {

// A number with a decimal comma ("23,45", "1"), never with the locale's
// separator; nothing for an empty text or one that is no such number.
std::optional<double> commaNumber(const QString& text);
// The same, raising std::invalid_argument with a German message naming the
// text when it is no number.
double requireCommaNumber(const QString& text);

struct MinutesSeconds {
    QString minutes;  // Edit2
    QString seconds;  // Edit3
};

// The time assignment: the trimmed text before the ":" and the trimmed six
// characters after it.
MinutesSeconds assignedTime(const QString& line);
// Enter in the received-times list: the two characters before the ":" and
// the trimmed five characters after it.
MinutesSeconds takenTime(const QString& line);
// A time text split for the fields: the trimmed text before the first ":"
// and the trimmed eight characters after it.
MinutesSeconds splitTimeText(const QString& text);

// The row of the received-times list that holds an assigned line: the row it
// was assigned from when it still holds it (lines may have arrived or been
// deleted since), else the matching line nearest to that row; -1 when the
// line is gone.
int assignedTimeRow(const QStringList& lines, const QString& line, int row);

// Seconds of "m:ss,cc" as the last-time label shows it: the minutes before
// the ":" times 60 plus the eight characters after it. Raises
// std::invalid_argument when either part is no number.
double labelTimeSeconds(const QString& label);

// The question before the subtraction.
QString subtractionQuestion(const QString& minutes, const QString& seconds, const QString& previous,
                            const QString& difference);

}  // namespace lists
