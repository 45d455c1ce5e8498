#pragma once
// A system error number (errno) as the operator reads it. Every message of
// the program that carries a system error says it through this function.

#include <QFile>
#include <QString>

namespace files {

// A short German text: "Kein Platz mehr auf dem Gerät", "Keine
// Berechtigung", "Dateiname zu lang". A number without a text of its own is
// named by its number ("Systemfehler 1234"); 0 is an unknown cause.
QString systemErrorText(int error);

// Opens the file; 0 when it is open, else the system error that kept it
// shut (a folder in the file's place gives "Ist ein Ordner").
int openFile(QFile& file, QIODevice::OpenMode mode);

}  // namespace files
