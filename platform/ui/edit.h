#pragma once
#include <QLineEdit>
#include "platform/ui/color.h"
#include "platform/ui/events.h"

namespace ui {

// One-line edit field. OnChange fires on every change of the text, also
// one made by the program (setText with a different text). The maximum
// length limits typing and pasting only; setText keeps the whole text.
// AutoSelect (on unless switched off): the focus entering by
// Tab, Shift+Tab, a shortcut or the program selects the whole text, so that
// typing replaces it; a mouse click places the caret instead, and the focus
// coming back with the window (after a message box, a popup, another
// window) leaves text and selection as they were.
class Edit : public QLineEdit, public FocusEvents, public KeyEvents {
    Q_OBJECT
  public:
    explicit Edit(QWidget* parent = nullptr);

    NotifyEvent OnChange;

    QString Text() const { return text(); }
    // The program's text is kept whole, whatever the maximum length.
    void setText(const QString& text);
    void setMaxLength(int length);  // 0: no limit (hides QLineEdit's)
    int MaxLength() const { return maxLength_; }
    void setColor(TColor color);
    TColor Color() const { return color_; }
    void setFontColor(TColor color);
    // Selects the whole text.
    void SelectAll() { selectAll(); }
    bool AutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool autoSelect_ = true;
    bool focusParked_ = false;  // had the focus when its window or a popup took it
    int maxLength_ = 0;
    int previousLength_ = 0;  // length before the change being checked
    bool settingText_ = false;
    TColor color_ = clWindow;
};

}  // namespace ui
