#pragma once
// The type-ahead rule applied to a search field of a window: called from the
// field's key-press handler, it completes the field or runs the window's
// "not found" action, and consumes the key unless the field must handle it
// itself (a Backspace that empties the field).

#include "entry/typeahead/suchfeldtaste.h"

#include <functional>

namespace ui {
class ComboBox;
class Edit;
}  // namespace ui

namespace typeahead {

struct SearchActions {
    // After every completed key, with the index of the item and the field's
    // completed text.
    std::function<void(int itemIndex, const QString& completed)> onHit;
    // A key that leads away from every item (never Esc): result.typed is the
    // text the field would have had, result.typedAt the caret before the key.
    std::function<void(const KeyResult& result)> onMiss;
    // The field is emptied (Backspace on its first character): whatever the
    // window found for the text before belongs to no text now.
    std::function<void()> onCleared;
    // The window's guard; while it is set, a miss runs no action.
    const bool* guard = nullptr;
};

// A combo box searches its own items.
void suchfeldTaste(ui::ComboBox& field, QChar& key, const SearchActions& actions);
// An edit line searches the items the window keeps for it.
void suchfeldTaste(ui::Edit& field, QChar& key, const QStringList& items, const SearchActions& actions);

// An item chosen in the field's list (Up, Down) is in the field: the
// window's hit action runs for it as for a completed key.
void itemChosen(const ui::ComboBox& field, const SearchActions& actions);

// The spelling of the item found replaces the completed text; the caret
// and the selected rest stay for the next key.
void keepCompletion(ui::ComboBox& field, const QString& text);

FieldState fieldState(const ui::ComboBox& field);
FieldState fieldState(const ui::Edit& field);

}  // namespace typeahead
