#pragma once
// The type-ahead rule shared by every name and club search field: a key
// either completes the field to the first item that begins with the new
// text, or is refused, which starts the window's "not found" action. The
// field only ever holds a prefix of some item, completed to the whole item.

#include <QChar>
#include <QString>
#include <QStringList>

namespace typeahead {

// Text, caret (selection start, 0-based) and selection length of a field.
struct FieldState {
    QString text;
    int caret = 0;
    int selectionLength = 0;
};

enum class KeyOutcome {
    PassThrough,  // the new text would be empty: the field handles the key itself
    Cleared,      // Backspace at the start: the field is emptied
    Hit,          // completed to an item
    Miss,         // no item begins with the new text; the field keeps its text
};

struct KeyResult {
    KeyOutcome outcome = KeyOutcome::PassThrough;
    QString typed;       // the text the key would produce (after capitalising)
    int typedAt = 0;     // caret position before the key
    int itemIndex = -1;  // Hit: the item completed to
    FieldState field;    // Hit and Cleared: the field afterwards; otherwise as before
    bool consumed() const { return outcome != KeyOutcome::PassThrough; }
};

// One key character (printable, blank, Backspace '\b', Esc '\x1b') typed
// into a field over the given items; items are compared case-sensitively.
KeyResult suchfeldTaste(const FieldState& field, QChar key, const QStringList& items);

}  // namespace typeahead
