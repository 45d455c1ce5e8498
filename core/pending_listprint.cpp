// Menu items of the main window for the starter and error lists, the certificates and the overall print, whose procedures are not
// built yet: one empty definition each, so that the program links.
// Whoever builds a member deletes its line here (and the file with the last).
#include "core/quirl04.h"

void TForm1::P11Click() { }
void TForm1::P21Click() { }
void TForm1::P31Click() { }
void TForm1::P41Click() { }
void TForm1::P51Click() { }
void TForm1::Klasse63Click() { }
void TForm1::FehlerlisteP11Click() { }
void TForm1::FehlerlisteP21Click() { }
void TForm1::FehlerlisteP22Click() { }
void TForm1::FehlerlisteP41Click() { }
void TForm1::FehlerlisteP51Click() { }
void TForm1::FehlerlisteK61Click() { }
void TForm1::UrkundenKlasse11Click() { }
void TForm1::UrkundenKlasse21Click() { }
void TForm1::UrkundenKlasse31Click() { }
void TForm1::UrkundenKlasse41Click() { }
void TForm1::UrkundenKlasse51Click() { }
void TForm1::UrkundenKlasse61Click() { }
void TForm1::Ergebnisdruck1Click() { }
void TForm1::Einzelurkunde1Click() { }
void TForm1::Dateierzeugen1Click() { }
void TForm1::Datei2Click() { }
void TForm1::Dateierzeugen2Click() { }
void TForm1::Dateierzeugen3Click() { }
void TForm1::Dateierzeugen4Click() { }
void TForm1::Datei3Click() { }
void TForm1::GesamtundDamenwertung1Click() { }
