/*
 * Connects the pure type-ahead rule to real Qt fields. The field's text, caret and selection are
 * read into a FieldState, suchfeldTaste computes the result, and settle writes the completion back
 * and runs the window's actions. The key is zeroed whenever the rule consumes it, so the field
 * does not also insert it.
 */
#include "entry/typeahead/searchfield.h"

#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"

#include <QLineEdit>

namespace typeahead {

namespace {

constexpr QChar escape(0x1b);

FieldState lineState(const QLineEdit& line) {
    const bool selected = line.hasSelectedText();
    // With a selection the caret is taken as the selection start; otherwise the selection length
    // is 0.
    return {line.text(), selected ? line.selectionStart() : line.cursorPosition(),
            selected ? int(line.selectedText().size()) : 0};
}

// Caret at the state's position, the rest of the completion selected after
// it, so that the next key replaces the completion.
void selectCompletion(QLineEdit& line, const FieldState& state) {
    // Example: "Meier" with caret 2 and length 3 puts the cursor at 5 and then moves it back 3
    // with selection, so "ier" is selected and the caret is at 2.
    line.setCursorPosition(state.caret + state.selectionLength);
    if (state.selectionLength > 0) line.cursorBackward(true, state.selectionLength);
}

// Applies the result to the field; `show` writes the text (and picks the
// item where the field has a list of its own). Returns whether the key is
// consumed.
template <class Show>
bool settle(const KeyResult& result, QChar typedKey, QLineEdit& line, const SearchActions& actions, Show show) {
    switch (result.outcome) {
        case KeyOutcome::PassThrough:
            if (actions.onCleared) actions.onCleared();
            // Returns false so the field applies the key itself, for example a Backspace that
            // empties the field; onCleared still runs because the text is about to become empty.
            return false;
        case KeyOutcome::Cleared:
            show(result.field.text, -1);
            if (actions.onCleared) actions.onCleared();
            break;
        case KeyOutcome::Hit:
            show(result.field.text, result.itemIndex);
            selectCompletion(line, result.field);
            if (actions.onHit) actions.onHit(result.itemIndex, result.field.text);
            break;
        case KeyOutcome::Miss:
            // On a miss the field is left untouched; Esc or a set guard suppresses the not-found
            // action, but the key is still consumed.
            if (typedKey != escape && !(actions.guard && *actions.guard) && actions.onMiss) actions.onMiss(result);
            break;
    }
    return true;
}

}  // namespace

void itemChosen(const ui::ComboBox& field, const SearchActions& actions) {
    if (field.ItemIndex() >= 0 && actions.onHit) actions.onHit(field.ItemIndex(), field.Text());
}

void keepCompletion(ui::ComboBox& field, const QString& text) {
    if (field.Text() == text) return;
    // setText drops the selection, so the start and length are saved first and restored
    // afterwards.
    const int start = field.SelStart();
    const int length = int(field.selectedText().size());
    field.setText(text);
    field.setSelection(start, length);
}

FieldState fieldState(const ui::ComboBox& field) { return lineState(*field.lineEdit()); }

FieldState fieldState(const ui::Edit& field) { return lineState(field); }

void suchfeldTaste(ui::ComboBox& field, QChar& key, const SearchActions& actions) {
    const KeyResult result = typeahead::suchfeldTaste(fieldState(field), key, field.lines());
    // The key is saved before it is zeroed, because settle needs the original character to tell
    // Esc apart from other keys.
    const QChar typedKey = key;
    if (result.consumed()) key = QChar(0);
    settle(result, typedKey, *field.lineEdit(), actions, [&field](const QString& text, int index) {
        field.setText(text);
        field.setItemIndex(index);
    });
}

void suchfeldTaste(ui::Edit& field, QChar& key, const QStringList& items, const SearchActions& actions) {
    const KeyResult result = typeahead::suchfeldTaste(fieldState(field), key, items);
    const QChar typedKey = key;
    if (result.consumed()) key = QChar(0);
    settle(result, typedKey, field, actions, [&field](const QString& text, int) { field.setText(text); });
}

}  // namespace typeahead
