#include "platform/ui/button.h"
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"

namespace ui {

Button::Button(QWidget* parent) : Button(QString(), parent) {}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    Screen::instance();
    connect(this, &QPushButton::clicked, this, [this] { detail::fire(OnClick); });
}

}  // namespace ui
