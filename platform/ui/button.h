#pragma once
#include "platform/ui/events.h"
#include <QPushButton>

namespace ui {

// Push button whose OnClick runs guarded; with focus and key events.
class Button : public QPushButton, public FocusEvents, public KeyEvents {
    Q_OBJECT
  public:
    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& caption, QWidget* parent = nullptr);

    NotifyEvent OnClick;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

}  // namespace ui
