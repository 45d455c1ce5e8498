// Members of the main window whose procedures are not built yet: one empty
// definition each, so that the program links. Whoever builds a member
// deletes its line here.
#include "core/quirl04.h"

#include <QTimer>

// Empty body, so a double-click on the still-to-drive list changes nothing.
void TForm1::ListBox2DblClick() { }
// Empty like every handler in this list. Clicking these menu items neither prints, exports nor
// shows anything.
void TForm1::Klasse11Click() { }
void TForm1::Klasse21Click() { }
void TForm1::Klasse31Click() { }
void TForm1::Klasse41Click() { }
void TForm1::Klasse51Click() { }
void TForm1::Klasse62Click() { }
void TForm1::AusdruckmitWohnort1Click() { }
void TForm1::AusdruckmitLizenz1Click() { }
// The starter-list items P1 to P5 do nothing for now.
void TForm1::P11Click() { }
void TForm1::P21Click() { }
void TForm1::P31Click() { }
void TForm1::P41Click() { }
void TForm1::P51Click() { }
void TForm1::Klasse63Click() { }
// The error-list items have empty bodies and write no list.
void TForm1::FehlerlisteP11Click() { }
void TForm1::FehlerlisteP21Click() { }
void TForm1::FehlerlisteP22Click() { }
void TForm1::FehlerlisteP41Click() { }
void TForm1::FehlerlisteP51Click() { }
void TForm1::FehlerlisteK61Click() { }
// The certificate items for each class do nothing yet.
void TForm1::UrkundenKlasse11Click() { }
void TForm1::UrkundenKlasse21Click() { }
void TForm1::UrkundenKlasse31Click() { }
void TForm1::UrkundenKlasse41Click() { }
void TForm1::UrkundenKlasse51Click() { }
void TForm1::UrkundenKlasse61Click() { }
void TForm1::Ergebnisdruck1Click() { }
void TForm1::Einzelurkunde1Click() { }
// The file-export items create no file.
void TForm1::Dateierzeugen1Click() { }
void TForm1::Datei2Click() { }
void TForm1::Dateierzeugen2Click() { }
void TForm1::Dateierzeugen3Click() { }
void TForm1::Dateierzeugen4Click() { }
void TForm1::Datei3Click() { }
void TForm1::Klasse14Click() { }
void TForm1::Klasse27Click() { }
void TForm1::Klasse37Click() { }
void TForm1::Klasse47Click() { }
void TForm1::Klasse57Click() { }
void TForm1::GesamtundDamenwertung1Click() { }
// The team-scoring items build and show no team ranking.
void TForm1::Mannschaftswertungerstellen1Click() { }
void TForm1::Mannschaftswertung1Click() { }
void TForm1::Mannschaft1Click() { }
// The cup-point variants for the named series do nothing.
void TForm1::ADACNiedersachsen1Click() { }
void TForm1::niederbayerMeisterschaften1Click() { }
void TForm1::MittelWeserPokal1Click() { }
void TForm1::kompletteSite1Click() { }
// Sending the error report does nothing, and no mail is sent.
void TForm1::Fehlerberichtsenden1Click() { }
// The four NMSMTP1 event handlers react to nothing: connecting, a failed connection, the start of
// sending and a failure leave all state unchanged.
void TForm1::NMSMTP1Connect() { }
void TForm1::NMSMTP1ConnectionFailed() { }
void TForm1::NMSMTP1SendStart() { }
void TForm1::NMSMTP1Failure() { }
// The network items neither change the computer's role nor connect to the main computer.
void TForm1::Netzwerkeinstellungen1Click() { }
void TForm1::DiesenRechneralsSerververwenden1Click() { }
void TForm1::DiesenRechneralsClientverwenden1Click() { }
void TForm1::VerbindungzuHauptrechnerherstellen1Click() { }
