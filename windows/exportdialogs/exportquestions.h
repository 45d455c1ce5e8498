#pragma once
// The file dialogs and questions of the program's exports, asked by the
// window layer around the export files the logic libraries write: the
// certificate data file, the class data export and the team file.

#include "core/exportfile/exportvalues.h"

#include <QString>
#include <QStringList>

namespace dbase {
class TQuery;
}

// Writes the lines to path; a file already there is replaced only after
// "Achtung! Datei vorhanden! Überschreiben??? " is answered Yes, and the
// operator is told that the old file went to the trash. False when nothing
// was written by choice; throws when the file cannot be moved or written.
bool writeExportFileAsked(const QString& path, const QStringList& lines);
// The same for a file of ";"-separated values; afterwards the operator is
// told which entries had a ";" written as ",".
bool writeExportFileAsked(const QString& path, const exportfile::SemicolonLines& lines);

// Asks for the file name ("UR-Datei Klasse " + k) and writes the file of
// class n (k as a number); a cancelled dialog writes nothing. The file of
// class 6 has no line.
void schreibeUrkundenDatei(dbase::TQuery& query, const QString& k, int n);

namespace resultprint {
// Asks for the file ("Datenexport_Klasse_<n>.txt") and writes the class;
// nothing when the dialog is cancelled.
void datenexport(dbase::TQuery& query, int klasse);
}  // namespace resultprint
