#pragma once
// Date and time of log lines, in the German short date and long time
// formats whatever the system locale is (05.03.2024 and 09:05:03).

#include <QDateTime>
#include <functional>

namespace logs {

using Clock = std::function<QDateTime()>;

// Tests fix the time; an empty clock restores the system clock.
void setClock(Clock clock);
QDateTime now();

QString dateText(const QDateTime& moment);  // dd.MM.yyyy
QString timeText(const QDateTime& moment);  // HH:mm:ss

// The date and time texts of now. The system clock's are formatted once a
// second: a device line writes up to four dated log lines while its driver
// waits for his time, and turning the clock into local time and text costs
// more than writing the lines.
struct Stamp {
    QString date;
    QString time;
};
Stamp nowStamp();

}  // namespace logs
