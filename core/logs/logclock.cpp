#include "core/logs/logclock.h"

namespace logs {

namespace {
Clock& currentClock() {
    static Clock clock;
    return clock;
}
}  // namespace

void setClock(Clock clock) { currentClock() = std::move(clock); }

QDateTime now() { return currentClock() ? currentClock()() : QDateTime::currentDateTime(); }

QString dateText(const QDateTime& moment) { return moment.toString(QStringLiteral("dd.MM.yyyy")); }

QString timeText(const QDateTime& moment) { return moment.toString(QStringLiteral("HH:mm:ss")); }

}  // namespace logs
