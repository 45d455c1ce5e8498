/*
 * Runs a set handler through guard on a local copy, so a handler that replaces itself keeps
 * running intact.
 */
#include "platform/ui/kitinternal.h"
#include "platform/ui/guard.h"

namespace ui::detail {

void fire(const NotifyEvent& handler) {
    if (!handler) return;
    const NotifyEvent call = handler;
    guard(call);
}

void fire(const MouseMoveEvent& handler, const QPoint& pos) {
    if (!handler) return;
    const MouseMoveEvent call = handler;
    guard([&] { call(pos); });
}

}  // namespace ui::detail
