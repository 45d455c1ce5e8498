#pragma once
#include <QChar>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace ui {

// The key code handlers see (Qt::Key_Enter becomes Qt::Key_Return,
// Qt::Key_Backtab becomes Qt::Key_Tab).
int handlerKey(const QKeyEvent* event);
// The modifiers handlers see (Shift added for Backtab).
Qt::KeyboardModifiers handlerShift(const QKeyEvent* event);
// The character a key produces, or QChar(0) when it produces none
// (arrows, function keys, Tab).
QChar handlerChar(const QKeyEvent* event);

// Presses Return (key down and up) after the current handler has returned,
// on whichever control has the focus then, through the same key handling
// as a real key (the timing device's "Full Automatic").
void pressReturnLater();

// Sends a key down/up to the focused control now, through the key handling
// (used by tests and by code that must act like a key).
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers shift = Qt::NoModifier);

}  // namespace ui
