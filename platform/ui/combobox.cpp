#include "platform/ui/combobox.h"
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    Screen::instance();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    connect(this, &QComboBox::editTextChanged, this, [this] { detail::fire(OnChange); });
    connect(this, &QComboBox::activated, this, [this] { detail::fire(OnClick); });
}

void ComboBox::setText(const QString& text) { setEditText(text); }

void ComboBox::setItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QStringList ComboBox::lines() const {
    QStringList result;
    for (int i = 0; i < count(); ++i) result << itemText(i);
    return result;
}

void ComboBox::setLines(const QStringList& newLines) {
    const QString typed = currentText();
    {
        // Refilling the list is no change of the text.
        const QSignalBlocker quiet(this);
        clear();
        addItems(newLines);
        setEditText(typed);
    }
}

int ComboBox::SelStart() const {
    const QLineEdit* edit = lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::setSelection(int start, int length) {
    QLineEdit* edit = lineEdit();
    edit->setCursorPosition(start + length);
    if (length > 0) edit->cursorBackward(true, length);
}

void ComboBox::setColor(TColor color) {
    color_ = color;
    setFieldBackground(this, color);
    setFieldBackground(lineEdit(), color);
}

}  // namespace ui
