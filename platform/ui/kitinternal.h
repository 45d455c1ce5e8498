#pragma once
// Internal to the window kit: calling handlers and telling clicks apart.
#include "platform/ui/events.h"

namespace ui::detail {

// Call a handler (when set) guarded; the handler is copied first, so that
// it may replace itself.
void fire(const NotifyEvent& handler);
void fire(const MouseMoveEvent& handler, const QPoint& pos);

// A click is a press and a release on the same control; the release that
// ends a double click is no click of its own.
class ClickState {
  public:
    void press() { pressed_ = true; }
    void doubleClick() { pressed_ = false; }
    // True when this release completes a click.
    bool release(bool inside) {
        const bool click = pressed_ && inside;
        pressed_ = false;
        return click;
    }

  private:
    bool pressed_ = false;
};

}  // namespace ui::detail
