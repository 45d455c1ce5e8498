// Menu items of the main window for the class result print, the class data export and the cup points variants, whose procedures are not
// built yet: one empty definition each, so that the program links.
// Whoever builds a member deletes its line here (and the file with the last).
#include "core/quirl04.h"

void TForm1::Klasse11Click() { }
void TForm1::Klasse21Click() { }
void TForm1::Klasse31Click() { }
void TForm1::Klasse41Click() { }
void TForm1::Klasse51Click() { }
void TForm1::Klasse62Click() { }
void TForm1::AusdruckmitWohnort1Click() { }
void TForm1::AusdruckmitLizenz1Click() { }
void TForm1::Klasse14Click() { }
void TForm1::Klasse27Click() { }
void TForm1::Klasse37Click() { }
void TForm1::Klasse47Click() { }
void TForm1::Klasse57Click() { }
void TForm1::ADACNiedersachsen1Click() { }
void TForm1::niederbayerMeisterschaften1Click() { }
void TForm1::MittelWeserPokal1Click() { }
