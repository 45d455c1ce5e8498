/*
 * Computes, without touching any widget, what one key does to a search field. The new text is
 * built from the key, the caret and the selection, and the function then decides whether the field
 * passes the key through, is cleared, is completed to the first matching item, or reports a miss.
 */
#include "entry/typeahead/suchfeldtaste.h"

namespace typeahead {

namespace {

constexpr QChar backspace('\b');

// Names begin with a capital; only plain ASCII letters are raised, an
// umlaut typed first stays as it is.
QChar capitalisedFirst(QChar key, int caret) {
    // Only at caret 0 is the key raised; "m" becomes "M".
    if (caret == 0 && key >= QLatin1Char('a') && key <= QLatin1Char('z')) return key.toUpper();
    return key;
}

QString composedText(const FieldState& field, QChar key) {
    const int start = qBound(0, field.caret, int(field.text.size()));
    const int end = qBound(start, start + field.selectionLength, int(field.text.size()));
    const QString before = field.text.left(start);
    const QString after = field.text.mid(end);
    if (key != backspace) return before + key + after;
    if (end > start) return before + after;
    // Backspace without a selection removes the character before the caret; at caret 0 the text is
    // left unchanged.
    return before.chopped(before.isEmpty() ? 0 : 1) + after;
}

int firstItemBeginningWith(const QStringList& items, const QString& text) {
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(text, Qt::CaseSensitive)) return i;
    return -1;
}

}  // namespace

KeyResult suchfeldTaste(const FieldState& field, QChar key, const QStringList& items) {
    KeyResult result;
    result.field = field;
    result.typedAt = field.caret;
    key = capitalisedFirst(key, field.caret);
    result.typed = composedText(field, key);
    // An empty result leaves the outcome as PassThrough, for example Backspace on a field that
    // holds only "M".
    if (result.typed.isEmpty()) return result;

    const int caret = key == backspace ? qMax(field.caret - 1, 0) : field.caret + 1;
    // Backspace at the start, or on the first character with the rest selected, clears the field.
    if (caret == 0) {
        result.outcome = KeyOutcome::Cleared;
        result.field = FieldState{};
        return result;
    }
    result.itemIndex = firstItemBeginningWith(items, result.typed);
    if (result.itemIndex < 0) {
        result.outcome = KeyOutcome::Miss;
        return result;
    }
    const QString& item = items.at(result.itemIndex);
    result.outcome = KeyOutcome::Hit;
    // Example: items {"Maier","Meier"} with field "Maier", caret 1 and selection 4; the key 'e'
    // gives "Me", which matches item 1, so the field becomes "Meier" with caret 2 and "ier"
    // selected.
    result.field = FieldState{item, caret, int(item.size()) - caret};
    return result;
}

}  // namespace typeahead
