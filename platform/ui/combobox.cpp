/*
 * An Edit whose item list is lines_; itemIndex_ holds the chosen item, or -1 when none is chosen.
 * Up and Down call choose, which puts the item into the field selected and fires OnSelect when the
 * index or the text changed. caretToEnd sets caretKeptOnEntry_ when the field has no focus yet.
 * The next focusInEvent then keeps the caret at the end instead of selecting, and clears the flag.
 */
#include "platform/ui/combobox.h"
#include <QKeyEvent>
#include <QWheelEvent>
#include "platform/ui/kitinternal.h"

namespace ui {

ComboBox::ComboBox(QWidget* parent) : Edit(parent) {
    // Pasting, dropping or undoing would change the text past the search.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

// Any index outside 0..itemCount()-1 becomes -1.
void ComboBox::setItemIndex(int index) { itemIndex_ = index >= 0 && index < itemCount() ? index : -1; }

void ComboBox::setLines(const QStringList& newLines) {
    lines_ = newLines;
    itemIndex_ = -1;
}

int ComboBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void ComboBox::setSelection(int start, int length) {
    setCursorPosition(start + length);
    // The caret goes to the end of the selection first and then moves back while selecting, so
    // setSelection(2, 3) selects 2..5 with the caret at 2.
    if (length > 0) cursorBackward(true, length);
}

void ComboBox::caretToEnd() {
    end(false);
    caretKeptOnEntry_ = !hasFocus();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    if (!caretKeptOnEntry_) return Edit::focusInEvent(event);
    caretKeptOnEntry_ = false;
    // Edit's handler is bypassed and the focus reason replaced, since QLineEdit selects all text
    // when the focus arrives by Tab.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    end(false);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        if (!lines_.isEmpty()) {
            const int current = itemIndex_ >= 0 ? itemIndex_ : int(lines_.indexOf(text()));
            // With nothing chosen and the text not in the list, current is -1: Down gives 0, and
            // Up gives -2, which qBound clamps to 0. On the last item, Down stays on it.
            const int next = event->key() == Qt::Key_Down ? (current < 0 ? 0 : current + 1) : current - 1;
            choose(qBound(0, next, itemCount() - 1));
        }
        event->accept();
        return;
    }
    // Every other change of the text goes through the window's key handlers.
    if (event == QKeySequence::Paste || event == QKeySequence::Cut || event == QKeySequence::Undo ||
        event == QKeySequence::Redo || event->key() == Qt::Key_Delete) {
        event->accept();
        return;
    }
    Edit::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) { event->accept(); }

void ComboBox::choose(int index) {
    const bool changed = index != itemIndex_ || text() != lines_.at(index);
    itemIndex_ = index;
    setText(lines_.at(index));
    selectAll();
    if (changed) detail::fire(OnSelect);
}

}  // namespace ui
