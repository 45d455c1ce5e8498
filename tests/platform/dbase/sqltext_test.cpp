// Rewrites of the procedures' SQL text.

#include "platform/dbase/sqltext.h"

#include <gtest/gtest.h>

using namespace dbase;

// mapTableNames drops a .dbf suffix, in any case, from table names, including quoted identifiers.
// It leaves string literals and "--" comments untouched, and "t.dbfx" stays as it is because the
// suffix must end the name.
TEST(SqlText, TableNamesWithTheDbfSuffixAreMappedOutsideLiterals) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"select * from fahrer.dbf", "select * from fahrer"},
        {"select * from teilnehmer.DBF t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr",
         "select * from teilnehmer t LEFT JOIN fahrer f ON f.pnmr = t.pnmr"},
        {"delete from teilnehmer.dbf where startnr = :stnr", "delete from teilnehmer where startnr = :stnr"},
        {"select 'fahrer.dbf', name from clubs.dbf -- alt.dbf", "select 'fahrer.dbf', name from clubs -- alt.dbf"},
        {"select * from \"fahrer.dbf\"", "select * from \"fahrer\""},
        {"select t.dbfx from t", "select t.dbfx from t"},
    };
    for (const Case& c : cases) EXPECT_EQ(mapTableNames(c.in), QString(c.out));
}

// withNaturalTieBreak appends the first table's record number, by its alias, as the last key of
// the outer ORDER BY, placed before any LIMIT; for example "order by a desc limit 3" becomes
// "order by a desc , t._rowid_ limit 3". ORDER BY clauses inside a subquery, and queries with
// GROUP BY or DISTINCT, are left alone, as are statements that are not selects.
TEST(SqlText, OrderByGetsTheFirstTablesRecordNumberAsLastKey) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"select * from t order by a", "select * from t order by a, t._rowid_ "},
        {"select x from teilnehmer t LEFT JOIN fahrer f ON f.pnmr = t.pnmr where gesamt > 0 order by t.gesamt, t.zeitgleich",
         "select x from teilnehmer t LEFT JOIN fahrer f ON f.pnmr = t.pnmr where gesamt > 0 order by t.gesamt, t.zeitgleich, t._rowid_ "},
        {"select a from t order by a desc limit 3", "select a from t order by a desc , t._rowid_ limit 3"},
        {"select a from t where b in (select b from u order by b)",
         "select a from t where b in (select b from u order by b)"},
        {"select klasse, count(*) from t group by klasse order by klasse",
         "select klasse, count(*) from t group by klasse order by klasse"},
        {"select distinct a from t order by a", "select distinct a from t order by a"},
        {"update t set a = 1", "update t set a = 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(withNaturalTieBreak(c.in), QString(c.out));
}

// A select on a single table, with no join, grouping or DISTINCT, gets a live form: the table name
// plus the SQL with the record number added to the column list as qb_recno_.
TEST(SqlText, OnlyPlainSingleTableSelectsCanBeLive) {
    auto live = liveSelect("select startnr, gesamt from teilnehmer where klasse = 1");
    ASSERT_TRUE(live);
    EXPECT_EQ(live->table, "teilnehmer");
    EXPECT_EQ(live->sql, "select startnr, gesamt , _rowid_ AS qb_recno_ from teilnehmer where klasse = 1");
    // A table given only with an alias is still recognised as the live table.
    EXPECT_EQ(liveSelect("select * from fahrer f")->table, "fahrer");
    for (const char* sql : {"select * from t, u", "select * from t join u on t.a = u.a",
                            "select count(*) from t group by a", "update t set a = 1", "select distinct a from t"})
        EXPECT_FALSE(liveSelect(sql)) << sql;
}
