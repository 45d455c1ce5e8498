#pragma once
#include <QFrame>
#include "platform/ui/color.h"
#include "platform/ui/events.h"
#include "platform/ui/kitinternal.h"

namespace ui {

// Raised panel with a centred caption and a background colour; it can hold
// other controls. Click, double click and hover.
class Panel : public QFrame, public MouseEvents {
    Q_OBJECT
  public:
    explicit Panel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setColor(TColor color);
    TColor Color() const { return color_; }
    void setFontColor(TColor color);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    detail::ClickState clicks_;
    QString caption_;
    TColor color_ = clBtnFace;
};

}  // namespace ui
