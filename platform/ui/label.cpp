/*
 * Label shows plain text with a settable background and text colour, and turns left-button mouse
 * input into OnClick, OnDblClick and OnMouseMove handler calls. A press followed by a release
 * inside the label makes a click through ClickState. A double click drops the pending press, so
 * the release that ends it fires no second click.
 */
#include "platform/ui/label.h"
#include <QMouseEvent>
#include "platform/ui/kitinternal.h"

namespace ui {

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Plain text keeps a caption that contains markup characters from being read as rich text.
    setTextFormat(Qt::PlainText);
    // With tracking, moves without a pressed button reach mouseMoveEvent, so OnMouseMove fires on
    // hover too.
    setMouseTracking(true);
    setText(caption);
}

void Label::setColor(TColor color) {
    color_ = color;
    setBackground(this, color);
}

void Label::setFontColor(TColor color) { setTextColor(this, color); }

void Label::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::setUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) clicks_.press();
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release counts only when the pointer is still within the label, so dragging off before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && clicks_.release(rect().contains(event->position().toPoint())))
        detail::fire(OnClick);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    clicks_.doubleClick();
    detail::fire(OnDblClick);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    // The control under the mouse takes the move; its parent's handler
    // would undo what this one shows.
    event->accept();
    detail::fire(OnMouseMove, event->position().toPoint());
}

}  // namespace ui
