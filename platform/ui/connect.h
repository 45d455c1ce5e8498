#pragma once
#include <QObject>
#include "platform/ui/guard.h"

namespace ui {

// Connects a signal to a handler that runs guarded (menu actions, timers,
// check boxes and other plain Qt widgets of a window).
//   ui::on(Timer8, &QTimer::timeout, this, [this] { Timer8Timer(); });
template <class Sender, class Signal, class F>
QMetaObject::Connection on(Sender* sender, Signal signal, const QObject* context, F handler) {
    return QObject::connect(sender, signal, context, guarded(std::move(handler)));
}

}  // namespace ui
