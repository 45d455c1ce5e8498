/*
 * A raised framed panel in a background colour that draws its caption centred over the frame.
 * Left-button press and release go through `clicks_`, which decides whether OnClick fires. A
 * double click fires OnDblClick, and every mouse move fires OnMouseMove with the pointer position.
 */
#include "platform/ui/panel.h"
#include <QMouseEvent>
#include <QPainter>
#include "platform/ui/kitinternal.h"

namespace ui {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMouseTracking(true);
    setBackground(this, clBtnFace);
}

void Panel::setCaption(const QString& caption) {
    // An unchanged caption causes no repaint.
    if (caption_ == caption) return;
    caption_ = caption;
    update();
}

void Panel::setColor(TColor color) {
    // `color_` is kept only so Color() can return it; setBackground is what shows it.
    color_ = color;
    setBackground(this, color);
}

void Panel::setFontColor(TColor color) { setTextColor(this, color); }

void Panel::paintEvent(QPaintEvent* event) {
    // The frame is drawn first, then the caption within contentsRect, so the text stays inside the
    // frame lines.
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a click.
    if (event->button() == Qt::LeftButton) clicks_.press();
    QFrame::mousePressEvent(event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // `clicks_` decides on the release, given whether the pointer is still inside the panel.
    if (event->button() == Qt::LeftButton && clicks_.release(rect().contains(event->position().toPoint())))
        detail::fire(OnClick);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    clicks_.doubleClick();
    detail::fire(OnDblClick);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    // The control under the mouse takes the move; its parent's handler
    // would undo what this one shows.
    event->accept();
    detail::fire(OnMouseMove, event->position().toPoint());
}

}  // namespace ui
