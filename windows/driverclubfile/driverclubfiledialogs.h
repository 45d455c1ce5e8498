#pragma once
// The main window's items for the driver and club file: the file dialogs and
// the questions around writing and reading it.

#include <QString>
#include <functional>

namespace dbase {
class TDatabase;
class TQuery;
}  // namespace dbase

namespace textfile {

// Writes the file. An existing file is replaced only after the operator
// said Yes to "Achtung! Datei vorhanden! Überschreiben??? " and it went to
// the trash. Returns false when nothing was written by choice; throws
// std::runtime_error when the old file cannot be moved or the new one
// cannot be written. A value holding "#" is written as it is, and the
// operator is warned that its line will not read back.
bool writeDriverClubFile(dbase::TQuery& query, const QString& path);

// The menu items: ask for the file ("Fahrer-DB.txt"), then write or read it.
// A cancelled dialog does nothing. Reading is refused while participants
// are entered for the day, and asks before it replaces the drivers and
// clubs.
void schreibeFahrerDatei(dbase::TQuery& query);
void leseFahrerDatei(dbase::TDatabase& db, dbase::TQuery& query, const std::function<void()>& wait);

}  // namespace textfile
