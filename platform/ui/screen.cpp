#include "platform/ui/screen.h"
#include <QApplication>
#include <QKeyEvent>
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"
#include "platform/ui/guard.h"
#include "platform/ui/keys.h"

namespace ui {

Screen& Screen::instance() {
    static QPointer<Screen> screen;
    if (!screen) screen = new Screen();
    return *screen;
}

Screen::Screen() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Screen::focusChanged);
}

void Screen::activate(Form* form) {
    if (!form || activeForm_ == form) return;
    activeForm_ = form;
    form->goToFixedPlace();
    guard([form] { form->FormActivate(); });
}

// A window hidden is opened afresh: the control it was left in is not left
// again when it shows another one first.
void Screen::forget(Form* form) {
    if (activeForm_ == form) activeForm_ = nullptr;
    entered_.remove(form);
    exiting_.remove(form);
}

// Enter and exit follow the control a window last entered, as the window's
// own "active control": focus going to a message box, a popup or another
// window and coming back leaves it unchanged, so nothing fires.
void Screen::focusChanged(QWidget*, QWidget* now) {
    if (!now) return;
    QWidget* window = now->window();
    const quint64 move = ++focusMoves_;
    if (!entered_.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] {
            entered_.remove(window);
            exiting_.remove(window);
        });
    QPointer<QWidget> previous = entered_.value(window);
    if (previous == now) return;
    if (previous && previous != exiting_.value(window)) {
        exiting_[window] = previous;
        if (auto* control = dynamic_cast<FocusEvents*>(previous.data()); control && control->OnExit) {
            const NotifyEvent onExit = control->OnExit;
            guard(onExit);
        }
        exiting_.remove(window);
        // The exit handler moved the focus: that move has done the rest.
        if (move != focusMoves_) return;
    }
    entered_[window] = now;
    if (auto* control = dynamic_cast<FocusEvents*>(now); control && control->OnEnter) {
        const NotifyEvent onEnter = control->OnEnter;
        guard(onEnter);
    }
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved: shortcutKeys_.forgetAll(); return false;
        default: break;
    }
    // An enabled action's shortcut comes before the editing keys a line
    // edit claims on some desktops (Ctrl+E, Ctrl+U, Ctrl+K ...).
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!dynamic_cast<Form*>(window) || !shortcutKeys_.answers(window, static_cast<QKeyEvent*>(event)))
            return false;
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || event == passing_) return false;
    auto* target = static_cast<QWidget*>(watched);
    const bool ours = dynamic_cast<KeyEvents*>(target) || dynamic_cast<Form*>(target->window());
    if (!ours) return false;
    return routeKey(target, static_cast<QKeyEvent*>(event));
}

// Key down at the window (key preview), key down at the control, then the
// character at the window and at the control; a handler that sets the key
// to 0 keeps it from the next stage and from the control's own processing.
bool Screen::routeKey(QWidget* target, QKeyEvent* event) {
    QPointer<QWidget> alive(target);
    QPointer<Form> form = dynamic_cast<Form*>(target->window());
    auto* control = dynamic_cast<KeyEvents*>(target);
    // A handler may switch the preview off for the stages that follow.
    const auto preview = [&form] { return form && form->KeyPreview(); };
    const Qt::KeyboardModifiers shift = handlerShift(event);
    int key = handlerKey(event);

    if (preview()) {
        guard([&] { form->FormKeyDown(key, shift); });
        if (key == Qt::Key_Escape && form && (form->previewKeys() & EscCloses)) {
            form->Close();
            return true;
        }
    }
    if (key != 0 && alive && control && control->OnKeyDown) {
        const KeyEvent onKeyDown = control->OnKeyDown;
        guard([&] { onKeyDown(key, shift); });
    }
    const bool keySwallowed = key == 0;
    const QChar typed = handlerChar(event);
    if (typed.isNull()) {
        if (!keySwallowed && alive) deliverDefault(alive, event, QChar());
        return true;
    }

    QChar ch = typed;
    if (preview()) {
        guard([&] { form->FormKeyPress(ch); });
        // Enter on a focused button presses it (the button's own key
        // handling); from any other control it moves on.
        if (ch == QChar('\r') && form && (form->previewKeys() & EnterMovesFocus) && !pressedByEnter(alive, shift)) {
            form->selectNext(!(shift & Qt::ShiftModifier));
            ch = QChar(0);
        }
    }
    if (!ch.isNull() && alive && control && control->OnKeyPress) {
        const KeyPressEvent onKeyPress = control->OnKeyPress;
        guard([&] { onKeyPress(ch); });
    }
    if (!ch.isNull() && alive) deliverDefault(alive, event, ch == typed ? QChar() : ch);
    return true;
}

// Hands the key to Qt's own processing of the control (typing, moving the
// selection, Tab moving the focus); replaced characters are typed instead.
void Screen::deliverDefault(QWidget* target, QKeyEvent* event, QChar replaced) {
    int key = event->key();
    QString text = event->text();
    if (!replaced.isNull()) {
        text = QString(replaced);
        key = replaced.toUpper().unicode();
    }
    QKeyEvent copy(event->type(), key, event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                   event->nativeModifiers(), text, event->isAutoRepeat(), event->count());
    const QKeyEvent* outer = passing_;
    passing_ = &copy;
    QApplication::sendEvent(target, &copy);
    passing_ = outer;
    // Qt has already handed an ignored copy on to the parents; the original
    // must not take the same way again, or the window would see the key
    // once for every parent of the control.
    event->accept();
}

}  // namespace ui
