// Menu items of the main window for the error-log e-mail and the network set-up, whose procedures are not
// built yet: one empty definition each, so that the program links.
// Whoever builds a member deletes its line here (and the file with the last).
#include "core/quirl04.h"

void TForm1::Fehlerberichtsenden1Click() { }
void TForm1::NMSMTP1Connect() { }
void TForm1::NMSMTP1ConnectionFailed() { }
void TForm1::NMSMTP1SendStart() { }
void TForm1::NMSMTP1Failure() { }
void TForm1::Netzwerkeinstellungen1Click() { }
void TForm1::DiesenRechneralsSerververwenden1Click() { }
void TForm1::DiesenRechneralsClientverwenden1Click() { }
void TForm1::VerbindungzuHauptrechnerherstellen1Click() { }
