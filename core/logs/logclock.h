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

}  // namespace logs
