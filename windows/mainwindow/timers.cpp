// The timers of the main window with their design intervals and states.
#include "windows/mainwindow/mainwindow.h"

#include <QTimer>

namespace {

QTimer* timer(QObject* owner, int intervalMs, bool running) {
    auto* t = new QTimer(owner);
    t->setInterval(intervalMs);
    if (running) t->start();
    return t;
}

}  // namespace

void TForm1::buildTimers() {
    Timer1 = timer(this, 60000, false);
    Timer2 = timer(this, 500, true);
    Timer3 = timer(this, 1000, false);
    Timer4 = timer(this, 1000, true);
    Timer5 = timer(this, 1000, false);
    Timer6 = timer(this, 1000, false);
    Timer7 = timer(this, 1000, false);
    Timer8 = timer(this, 5000, false);
    Timer9 = timer(this, 4000, false);
}
