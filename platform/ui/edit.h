#pragma once
#include <QImage>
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
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void forgetCaretLooks();
    void keepCaretLook(QImage& look, const QRect& area);

    // The caret flashes twice a second while the field has the focus, also
    // while a timing device's line is handled: a flash shows the caret's
    // look kept from the first flashes instead of painting the field's
    // frame, selection and text again. Any other painting forgets the looks.
    QObject* lineControl_ = nullptr;  // the line edit's own text control, whose timer flashes the caret
    bool flashPending_ = false;
    int flashes_ = 0;       // since the looks were forgotten
    QImage caretLooks_[2];  // by the parity of flashes_
    QRect caretArea_;       // where the looks were taken
    bool autoSelect_ = true;
    bool focusParked_ = false;  // had the focus when its window or a popup took it
    int maxLength_ = 0;
    int previousLength_ = 0;  // length before the change being checked
    bool settingText_ = false;
    TColor color_ = clWindow;
};

}  // namespace ui
