// The "Datei" menu's driver and club file: the whole driver and club
// database written to one text file and read back from it.
#include "windows/mainwindow/mainwindow.h"

#include "entry/textfile/driverclubfile.h"
#include "windows/driverclubfile/driverclubfiledialogs.h"

void TForm1::FahrerDatenbankspeichern1Click() { textfile::schreibeFahrerDatei(*Query1); }

void TForm1::FahrerDatenbankeinlesen1Click() {
    textfile::leseFahrerDatei(*Database1, *Query1, textfile::waitTwoSeconds);
}
