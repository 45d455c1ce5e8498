#include "platform/ui/edit.h"
#include <QFocusEvent>
#include <QValidator>
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"

namespace ui {

namespace {

// The operator may not make the text longer than the maximum length, but
// a longer text set by the program stays, and may be shortened.
class LengthLimit : public QValidator {
  public:
    LengthLimit(Edit& edit, const int& previousLength, const bool& settingText)
        : QValidator(&edit), edit_(edit), previousLength_(previousLength), settingText_(settingText) {}

    State validate(QString& input, int&) const override {
        if (settingText_) return Acceptable;
        const int limit = edit_.MaxLength();
        if (limit > 0 && input.size() > limit && input.size() >= previousLength_) return Invalid;
        return Acceptable;
    }

  private:
    const Edit& edit_;
    const int& previousLength_;
    const bool& settingText_;
};

// The focus leaves the window (or opens a popup or menu) but stays the
// window's own focus, to come back with the same reason.
bool parksFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

bool byKeyboardOrProgram(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    Screen::instance();
    setValidator(new LengthLimit(*this, previousLength_, settingText_));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        previousLength_ = int(text.size());
        detail::fire(OnChange);
    });
}

void Edit::setText(const QString& text) {
    settingText_ = true;
    QLineEdit::setText(text);
    settingText_ = false;
}

// A window that opens gives its first field the focus with the window's
// reason: that is an entry too, unlike the focus coming back to a field that
// had it when the window was left.
void Edit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool entering = byKeyboardOrProgram(reason) || (parksFocus(reason) && !focusParked_);
    focusParked_ = false;
    if (autoSelect_ && entering) selectAll();
    if (autoSelect_ || !byKeyboardOrProgram(reason)) return QLineEdit::focusInEvent(event);
    // Qt selects on Tab by itself; without AutoSelect the caret stays.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    focusParked_ = parksFocus(event->reason());
    QLineEdit::focusOutEvent(event);
}

void Edit::setMaxLength(int length) { maxLength_ = qMax(0, length); }

void Edit::setColor(TColor color) {
    color_ = color;
    setFieldBackground(this, color);
}

void Edit::setFontColor(TColor color) { setTextColor(this, color); }

}  // namespace ui
