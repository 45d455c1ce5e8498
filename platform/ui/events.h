#pragma once
#include <QChar>
#include <QPoint>
#include <Qt>
#include <functional>

namespace ui {

// Handler types of the controls, after the events the windows are written
// against. Every handler the kit calls runs guarded (see guard.h).
using NotifyEvent = std::function<void()>;
// key: a Qt::Key value (Enter of the keypad arrives as Qt::Key_Return,
// Shift+Tab as Qt::Key_Tab with Shift). Setting key to 0 swallows the key:
// the control does not process it (a character it produces still follows
// as a key press, unless the key was Tab or the window closed on Esc).
using KeyEvent = std::function<void(int& key, Qt::KeyboardModifiers shift)>;
// key: the character a key produces ('\r' Enter, '\x1b' Esc, '\b'
// Backspace). Setting it to 0 swallows it; replacing it types the new one.
using KeyPressEvent = std::function<void(QChar& key)>;
using MouseMoveEvent = std::function<void(const QPoint& pos)>;

// Entering and leaving a control. Fired only when the focus moves between
// controls of the same window: a message box, a popup, another window or
// another program taking the focus, and the focus coming back, fire nothing.
// Leaving fires before entering; when OnExit moves the focus elsewhere, the
// control it was going to is not entered.
class FocusEvents {
  public:
    virtual ~FocusEvents() = default;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
};

// Keys of a focused control: OnKeyDown first, then OnKeyPress for the
// character. With the window's key preview on, the window's handlers run
// first at each stage (see Form).
class KeyEvents {
  public:
    virtual ~KeyEvents() = default;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;
};

// Mouse events of labels, panels and lists. OnMouseMove needs no button
// pressed (mouse tracking is on).
class MouseEvents {
  public:
    virtual ~MouseEvents() = default;
    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    MouseMoveEvent OnMouseMove;
};

}  // namespace ui
