/*
 * Translates Qt key events into the key, shift and character the handlers receive, and sends
 * made-up key presses. handlerKey and handlerShift fold keypad Enter into Return and Backtab into
 * Tab with Shift; handlerChar gives the character, or 0 for none. sendKey sends a press and a
 * release whose text comes from textFor, and pressReturnLater queues a Return for the focused
 * widget.
 */
#include "platform/ui/keys.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

int handlerKey(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Enter: return Qt::Key_Return;
        case Qt::Key_Backtab: return Qt::Key_Tab;
        default: return event->key();
    }
}

Qt::KeyboardModifiers handlerShift(const QKeyEvent* event) {
    // Without the keypad flag, keypad keys reach the handlers like the main keys.
    Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Backtab) shift |= Qt::ShiftModifier;
    return shift;
}

QChar handlerChar(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar('\r');
        case Qt::Key_Escape: return QChar(0x1b);
        case Qt::Key_Backspace: return QChar('\b');
        case Qt::Key_Tab:
        // Tab never reaches OnKeyPress as a character.
        case Qt::Key_Backtab: return QChar(0);
        default: break;
    }
    const QString text = event->text();
    if (text.size() != 1) return QChar(0);
    const QChar c = text.at(0);
    // Keys that produce no character of their own (Delete, arrows) may carry
    // control characters in their text on some platforms.
    if (c.unicode() < 0x20 && !(event->modifiers() & Qt::ControlModifier)) return QChar(0);
    // The DEL character is not passed on.
    if (c.unicode() == 0x7f) return QChar(0);
    return c;
}

namespace {

QString textFor(int key, Qt::KeyboardModifiers shift) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Escape: return QString(QChar(0x1b));
        case Qt::Key_Backspace: return QStringLiteral("\b");
        case Qt::Key_Tab: return QStringLiteral("\t");
        default: break;
    }
    if (key >= 0x20 && key < 0x7f) {
        QChar c(key);
        // Case follows Shift alone: 'A' (0x41) without Shift sends "a".
        return QString(shift & Qt::ShiftModifier ? c.toUpper() : c.toLower());
    }
    return {};
}

}  // namespace

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers shift) {
    QPointer<QWidget> alive(target);
    if (!alive) return;
    const QString text = textFor(key, shift);
    QKeyEvent press(QEvent::KeyPress, key, shift, text);
    QApplication::sendEvent(alive, &press);
    if (!alive) return;  // the key closed or deleted it
    QKeyEvent release(QEvent::KeyRelease, key, shift, text);
    QApplication::sendEvent(alive, &release);
}

void pressReturnLater() {
    // A zero timeout runs after the current event, so the focused widget is looked up then, not
    // now.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focused = QApplication::focusWidget()) sendKey(focused, Qt::Key_Return);
    });
}

}  // namespace ui
