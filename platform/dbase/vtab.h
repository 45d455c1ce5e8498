#pragma once
// The SQLite virtual-table module "dbase": each table of the folder is a
// virtual table whose rows are read from and written to its .dbf file.

#include <QString>

struct sqlite3;

namespace dbase {

void registerDbaseModule(sqlite3* db);
// The statement that makes a table file known to the connection.
QString createTableStatement(const QString& tableName, const QString& filePath);

}  // namespace dbase
