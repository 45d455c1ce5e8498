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

int nextDriverNumber(dbase::TQuery& query) {
    return nextNumber(query, QStringLiteral("select pnmr from fahrer order by pnmr"), QStringLiteral("pnmr"));
}

int nextClubNumber(dbase::TQuery& query) {
    return nextNumber(query, QStringLiteral("select * from clubs order by clubnummer"), QStringLiteral("clubnummer"));
}

}  // namespace coredata
