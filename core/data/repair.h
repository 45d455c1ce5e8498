#pragma once
// Start-up repair of empty (NULL) fields in the driver and club masters.
// Rows added by other programs or by an import may leave fields blank; the
// lists and joins of the race day expect every field filled.

#include <QString>

namespace dbase {
class TQuery;
}

namespace coredata {

// Sets the defaults of every empty field of fahrer (clnr 1, texts "-",
// region 0; a blank pnmr gets the next free driver number, one after the
// other in file order), row by row through the shared query, which is left
// closed.
// Errors (a table that cannot be opened, a missing field) propagate.
void repairDriverTable(dbase::TQuery& Query1);
// The same for clubs: a blank clubnummer gets the next free club number,
// clubname "-", region 0.
void repairClubTable(dbase::TQuery& Query1);
// Both, drivers first, as start-up runs them.
void repairEmptyFields(dbase::TQuery& Query1);
// The live results they fill: the rows with a blank field.
QString repairDriversSql();
QString repairClubsSql();

}  // namespace coredata
