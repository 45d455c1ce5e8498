// Menu items of the main window for the team scoring and the HTML pages, whose procedures are not
// built yet: one empty definition each, so that the program links.
// Whoever builds a member deletes its line here (and the file with the last).
#include "core/quirl04.h"

void TForm1::Mannschaftswertungerstellen1Click() { }
void TForm1::Mannschaftswertung1Click() { }
void TForm1::Mannschaft1Click() { }
void TForm1::kompletteSite1Click() { }
