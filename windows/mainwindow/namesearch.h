#pragma once
// Opening the participant name search from the main window: a letter typed
// into the start-number, minutes or penalty field starts the search with
// that letter.

#include <QString>

namespace namesearch {

// Clears the search field, fills the search window and shows it with the
// start text.
void open(const QString& startText);

}  // namespace namesearch
