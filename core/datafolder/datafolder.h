#pragma once
// The program's folders as a start finds them.

#include <QString>
#include <optional>

namespace datafolder {

// Removes what writes cut short at an earlier run left behind (a backup,
// the settings file, a PDF file being written when the program was
// killed): below the base folder's "quirlbahn" and the settings folder,
// and in the event folder and its print folder. Only files the program
// names that way are touched.
void removeWriteLeftovers(const QString& basisordner, const QString& eventFolder, const QString& printFolder);

// The operator's warning when tables of the event folder cannot be written
// (a read-only folder or disk, files without write permission): it names
// the folder, the tables and the cause, so that this is known before the
// first time is stored. Nothing when every table can be written.
std::optional<QString> unwritableTablesWarning(const QString& eventFolder);

}  // namespace datafolder
