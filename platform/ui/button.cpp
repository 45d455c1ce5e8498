/*
 * Every press reaches OnClick through the clicked signal, whether it comes from the mouse, Space
 * or Enter. keyPressEvent clicks on Enter when pressedByEnter allows it and passes all other keys
 * to QPushButton.
 */
#include "platform/ui/button.h"
#include <QKeyEvent>
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"

namespace ui {

Button::Button(QWidget* parent) : Button(QString(), parent) {}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    Screen::instance();
    connect(this, &QPushButton::clicked, this, [this] { detail::fire(OnClick); });
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !pressedByEnter(this, event->modifiers())) return QPushButton::keyPressEvent(event);
    event->accept();
    click();
}

bool pressedByEnter(const QWidget* control, Qt::KeyboardModifiers shift) {
    const auto* button = dynamic_cast<const Button*>(control);
    // Only the keypad flag may be set; Shift or any other modifier leaves Enter to the window.
    return button && button->isEnabled() && !(shift & ~Qt::KeypadModifier);
}

}  // namespace ui
