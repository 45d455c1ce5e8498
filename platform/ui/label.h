#pragma once
#include <QLabel>
#include "platform/ui/color.h"
#include "platform/ui/events.h"
#include "platform/ui/kitinternal.h"

namespace ui {

// Text label: plain text (no markup, no accelerator), settable background
// and text colour, click, double click and hover.
class Label : public QLabel, public MouseEvents {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Background colour; a label without one shows its parent (transparent).
    void setColor(TColor color);
    TColor Color() const { return color_; }
    void setFontColor(TColor color);
    void setBold(bool bold);
    void setUnderline(bool underline);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    detail::ClickState clicks_;
    TColor color_ = clBtnFace;
};

}  // namespace ui
