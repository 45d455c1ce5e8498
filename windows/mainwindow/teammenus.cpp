// Menu items of the main window for the team scoring, and the writer of the
// result pages for the web site.
#include "core/logs/logs.h"
#include "output/html/resultsite.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/teamscoring/teamscoringwindow.h"

#include <exception>

void TForm1::Mannschaftswertungerstellen1Click() { Form24->Show(); }
// Bound to no menu item; does what the menu item does.
void TForm1::Mannschaftswertung1Click() { Form24->Show(); }
// The menu "Mannschaft" itself only opens its items.
void TForm1::Mannschaft1Click() {}

// Bound to no menu item. The pages take their class as a parameter, so the
// class on screen stays as it is.
void TForm1::kompletteSite1Click() {
    try {
        html::writeResultSite(*Query1);
    } catch (const std::exception&) {
        logs::logError("Fehler 112 aufruf internet");
    }
}
