#pragma once
// The SQLite virtual-table module "dbase": each table of the folder is a
// virtual table whose rows are read from and written to its .dbf file.

#include "platform/dbase/database.h"

#include <QString>
#include <memory>
#include <optional>

struct sqlite3;

namespace dbase {

void registerDbaseModule(sqlite3* db, const std::shared_ptr<TableLocks>& locks);
// Every table's hidden column (see database.h).
inline constexpr const char* kGenerationColumn = "qb_generation";
// The value error the module last refused a write with on this thread
// (SQLite hands statements only its text); taking it clears it.
std::optional<EFieldValueError> takeFieldValueError();
// The same for any other error of the module's own (a table another
// program holds, a damaged file): its German text says all there is.
std::optional<EDatabaseError> takeModuleError();
// Drops both without taking them: a statement that went on reports neither.
void clearModuleErrors();
// The statement that makes a table file known to the connection.
QString createTableStatement(const QString& tableName, const QString& filePath);

}  // namespace dbase
