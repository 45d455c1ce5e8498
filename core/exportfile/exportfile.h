#pragma once
// Writing an export text file (Windows-1252, CR LF line ends) the way every
// export of the program does: a file that exists is overwritten only after
// the operator agreed (the window asks), and only once it has been moved to
// the trash.
#include <QStringList>

namespace exportfile {

// The lines as file content: each encoded in Windows-1252 and ended by CR LF.
QByteArray exportBytes(const QStringList& lines);

// Replaces the file as a whole (a reader never sees half of it); raises an
// exception with a German message when that fails.
void saveWhole(const QString& path, const QByteArray& bytes);

// The question before an existing file is replaced.
QString overwriteQuestion();  // "Achtung! Datei vorhanden! Überschreiben??? "
// What the window says after the old file went to the trash.
QString movedToTrashText();  // "Vorhandene Datei wurde in Papierkorb verschoben..."

enum class Written { NewFile, OldFileInTrash };
// Writes the lines to path; a file already there is moved to the trash
// first (the caller has asked). When the trash refuses the old file,
// nothing is written and an exception with a German message is raised, so
// that the only copy is not lost; so too when the file cannot be written.
Written writeExportFile(const QString& path, const QStringList& lines);

}  // namespace exportfile
