#pragma once
// Opening the participant name search from the main window: a letter typed
// into the start-number, minutes or penalty field starts the search with
// that letter.

#include <QString>
#include <functional>

namespace namesearch {

// Clears the search field, fills the search window and shows it with the
// start text.
void open(const QString& startText);

// Whether the search window can be filled yet. Until it can, open() hands
// the start text to the hook below instead (nothing happens without one).
bool windowReady();
std::function<void(const QString& startText)>& pendingSearchHook();

}  // namespace namesearch
