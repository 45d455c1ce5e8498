#include "core/data/numbers.h"

#include "platform/dbase/database.h"

#include <algorithm>

namespace coredata {

namespace {

int nextNumber(dbase::TQuery& query, const QString& sql, const QString& field) {
    dbase::setSql(query, sql);
    return int(std::max<qint64>(dbase::lastInteger(query, field).value_or(0), 0) + 1);
}

}  // namespace

// The highest number is asked of the table itself: sorting every row into
// the result for its last one costs a whole drivers table at every new driver.
QString nextDriverNumberSql() { return QStringLiteral("select max(pnmr) as pnmr from fahrer"); }
QString nextClubNumberSql() { return QStringLiteral("select max(clubnummer) as clubnummer from clubs"); }

int nextDriverNumber(dbase::TQuery& query) { return nextNumber(query, nextDriverNumberSql(), QStringLiteral("pnmr")); }

int nextClubNumber(dbase::TQuery& query) {
    return nextNumber(query, nextClubNumberSql(), QStringLiteral("clubnummer"));
}

}  // namespace coredata
