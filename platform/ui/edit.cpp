#include "platform/ui/edit.h"
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"
#include <QValidator>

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

void Edit::setMaxLength(int length) { maxLength_ = qMax(0, length); }

void Edit::setColor(TColor color) {
    color_ = color;
    setBackground(this, color);
}

void Edit::setFontColor(TColor color) { setTextColor(this, color); }

}  // namespace ui
