#pragma once
// The four tables of an event folder: participants of the day, driver and
// club masters, and the team-scoring work table.

#include "platform/dbase/database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace coredata {

struct TableLayout {
    QString name;  // without extension: "teilnehmer"
    std::vector<dbase::FieldDef> fields;
};

const TableLayout& teilnehmerLayout();
const TableLayout& fahrerLayout();
const TableLayout& clubsLayout();
const TableLayout& mannsLayout();
// teilnehmer, fahrer, clubs, manns
const std::vector<TableLayout>& eventTables();

// The .dbf file of a table in the folder, matched without regard to case
// ("FAHRER.DBF" counts as fahrer); empty when there is none.
QString findTableFile(const QString& folder, const QString& tableName);

// Throws dbase::EDatabaseError with one German message when a table of
// eventTables() in the connected folder lacks a field of its layout (naming
// the table and the fields) or cannot be opened (saying why). Tables the
// folder does not hold are left to the caller.
void requireLayoutFields(const dbase::TDatabase& db);

// Creates the tables of eventTables() that the folder lacks as empty
// "<name>.dbf" files and returns the names of those created. Existing
// tables are never touched. The folder must exist. Throws
// dbase::EDatabaseError when a table cannot be created.
QStringList createMissingTables(const QString& folder);

}  // namespace coredata
