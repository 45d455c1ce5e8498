/*
 * Keeps one replaceable clock for the logs and turns moments into their date and time texts;
 * nowStamp reuses the system clock's texts within one second, separately in each thread.
 */
#include "core/logs/logclock.h"

#include <limits>

namespace logs {

namespace {
// A function-local static exists from its first use, whatever order static objects are initialised
// in.
Clock& currentClock() {
    static Clock clock;
    return clock;
}
}  // namespace

void setClock(Clock clock) { currentClock() = std::move(clock); }

QDateTime now() { return currentClock() ? currentClock()() : QDateTime::currentDateTime(); }

QString dateText(const QDateTime& moment) { return moment.toString(QStringLiteral("dd.MM.yyyy")); }

QString timeText(const QDateTime& moment) { return moment.toString(QStringLiteral("HH:mm:ss")); }

Stamp nowStamp() {
    if (const Clock& clock = currentClock()) {
        const QDateTime moment = clock();
        return {dateText(moment), timeText(moment)};
    }
    // The same second always turns into the same local date and time.
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local Stamp stamp;
    const qint64 current = QDateTime::currentSecsSinceEpoch();
    if (current != second) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(current);
        stamp = {dateText(moment), timeText(moment)};
        second = current;
    }
    return stamp;
}

}  // namespace logs
