#pragma once
// Finding table files in the data folder without regard to case.

#include <QString>
#include <QStringList>

namespace dbase {

class TDatabase;

// The path of the table file named ("fahrer.dbf", "teilnehmer.DBF" or
// "fahrer"), matched without regard to case; "" when there is none.
QString findTableFile(const QString& folder, const QString& name);
// Every .dbf file of the folder (any case of the suffix), sorted by name.
QStringList tableFiles(const QString& folder);
// "teilnehmer.DBF" -> "teilnehmer"
QString tableNameOf(const QString& fileName);
// The path of the table's file in the connected database's folder; throws
// with a German message when the database is not connected or the folder
// has no such table.
QString existingTablePath(const TDatabase& db, const QString& table);

}  // namespace dbase
