#pragma once
// Writing an export text file (Windows-1252, CR LF line ends) the way every
// export of the program does: a file that exists is overwritten only after
// the operator agreed, and only once it has been moved to the trash.
#include <QStringList>

namespace exportfile {

// The lines as file content: each encoded in Windows-1252 and ended by CR LF.
QByteArray exportBytes(const QStringList& lines);

// Replaces the file as a whole (a reader never sees half of it); raises an
// exception with a German message when that fails.
void saveWhole(const QString& path, const QByteArray& bytes);

// Writes the lines to path. When the file exists, asks "Achtung! Datei
// vorhanden! Überschreiben??? "; No writes nothing and gives false. Yes moves
// the old file to the trash, writes the new one and says so. When the trash
// refuses the old file, nothing is written and an exception with a German
// message is raised, so that the only copy is not lost; so too when the
// file cannot be written.
bool writeExportFile(const QString& path, const QStringList& lines);

}  // namespace exportfile
