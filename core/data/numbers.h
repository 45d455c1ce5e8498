#pragma once
// The one rule for new driver and club numbers: the highest number + 1, 1
// for an empty table. Gaps left by deleted rows are not filled; 0 is never
// handed out. Each runs on the query it is given and leaves it closed.

#include <QString>

namespace dbase {
class TQuery;
}

namespace coredata {

int nextDriverNumber(dbase::TQuery& query);
int nextClubNumber(dbase::TQuery& query);
// Their statements, as the statement tests read them.
QString nextDriverNumberSql();
QString nextClubNumberSql();

}  // namespace coredata
