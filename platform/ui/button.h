#pragma once
#include <QPushButton>
#include "platform/ui/events.h"

namespace ui {

// Push button whose OnClick runs guarded; with focus and key events.
// Enter (Return or the keypad's Enter) on the focused button presses it, as
// Space does; with Shift it is left to the window (back to the previous
// control where the window moves the focus on Enter).
class Button : public QPushButton, public FocusEvents, public KeyEvents {
    Q_OBJECT
  public:
    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& caption, QWidget* parent = nullptr);

    NotifyEvent OnClick;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Whether Enter pressed on this control presses it.
bool pressedByEnter(const QWidget* control, Qt::KeyboardModifiers shift);

}  // namespace ui
