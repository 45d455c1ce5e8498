#pragma once
// The program's folders as a start finds them.

#include <QString>
#include <vector>

namespace datafolder {

// Removes what writes cut short at an earlier run left behind (a backup,
// the settings file, a PDF file being written when the program was
// killed): below the base folder's "quirlbahn" and the settings folder,
// and in the event folder and its print folder. Only files the program
// names that way are touched.
void removeWriteLeftovers(const QString& basisordner, const QString& eventFolder, const QString& printFolder);

// An event table that can be read but not written, and the system error
// that refused it.
struct Refusal {
    QString table;  // "teilnehmer"
    int error;
};

// The event tables of the folder that cannot be written (a read-only folder
// or disk, files without write permission). Nothing is written and no lock
// is taken.
std::vector<Refusal> unwritableTables(const QString& eventFolder);
bool refused(const std::vector<Refusal>& refusals, const QString& table);

// The operator's warning about them: the folder, the tables and the cause,
// so that this is known before the first time is stored.
QString unwritableTablesWarning(const QString& eventFolder, const std::vector<Refusal>& refusals);

}  // namespace datafolder
