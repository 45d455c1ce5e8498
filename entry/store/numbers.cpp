/*
 * Finds the next free driver and club number by reading an ordered query to its last row, and
 * inserts a club under the next club number.
 */
#include "entry/store/store.h"

#include "platform/dbase/database.h"

namespace store {

namespace {

// The last row of an ordered query holds the highest number; NULL (no row)
// reads as 0.
int afterLast(dbase::TQuery& query, const QString& sql, const QString& field) {
    dbase::setSql(query, sql);
    query.Open();
    query.Last();
    // Eof and Bof are both true only for an empty result, which gives 0 and so the number 1. A
    // highest pnmr of 41 gives 42.
    const qint64 highest = query.Eof() && query.Bof() ? 0 : query.FieldByName(field).AsInteger();
    query.Close();
    return int(highest + 1);
}

}  // namespace

int nextDriverNumber(dbase::TQuery& query) {
    return afterLast(query, QStringLiteral("select pnmr from fahrer order by pnmr"), QStringLiteral("pnmr"));
}

int nextClubNumber(dbase::TQuery& query) {
    return afterLast(query, QStringLiteral("select * from clubs order by clubnummer"), QStringLiteral("clubnummer"));
}

int createClub(dbase::TQuery& query, const QString& clubname) {
    // The number is taken before the insert, on the same query whose SQL the insert then replaces.
    const int number = nextClubNumber(query);
    dbase::setSql(query, QStringLiteral("insert into clubs (clubname, clubnummer) values (:F1, :F2)"));
    query.ParamByName(QStringLiteral("F1")).setAsString(clubname);
    query.ParamByName(QStringLiteral("F2")).setAsInteger(number);
    dbase::execute(query);
    return number;
}

}  // namespace store
