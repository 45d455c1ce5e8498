/*
 * Tells whether a key press is the shortcut of an enabled action under a window. On a window's
 * first key, its actions that have shortcuts and their single-key combinations are collected and
 * kept; later presses reuse them. Each press is checked quickly against the kept keys, then
 * against the live state of the actions.
 */
#include "platform/ui/shortcutkeys.h"
#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

bool ShortcutKeys::answers(QWidget* window, const QKeyEvent* event) {
    auto kept = kept_.find(window);
    if (kept == kept_.end()) {
        Kept fresh;
        for (QAction* action : window->findChildren<QAction*>()) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            if (shortcuts.isEmpty()) continue;
            fresh.actions.append(action);
            for (const QKeySequence& shortcut : shortcuts)
                if (shortcut.count() == 1) fresh.keys.insert(shortcut[0].toCombined());
        }
        kept = kept_.insert(window, fresh);
    }
    const QKeyCombination pressed = event->keyCombination();
    // A key that no kept action uses is turned down without looking at the actions.
    if (!kept->keys.contains(pressed.toCombined())) return false;
    const QKeySequence sequence(pressed);
    // An action deleted since it was kept reads as null and is skipped; enabled state and
    // shortcuts are read now, not from the cache, and widget-only shortcuts are left out.
    for (const QPointer<QAction>& action : kept->actions)
        if (action && action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut &&
            action->shortcuts().contains(sequence))
            return true;
    return false;
}

}  // namespace ui
