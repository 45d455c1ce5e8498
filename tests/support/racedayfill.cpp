/*
 * Fills the event tables with a generated race day whose size grows with scale. A recursive SQL
 * counter n(i) lets one insert statement fill each whole table. fillAtLevel can then rewrite the
 * folder's tables as level-7 dBase files, so that benchmarks time both header forms on the same
 * rows.
 */
#include "tests/support/racedayfill.h"

#include "platform/dbase/database.h"
#include "tests/support/dbflevel7.h"

#include <QString>

namespace racedayfill {

namespace {

// Each statement runs on a fresh query of its own.
void exec(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.ExecSQL();
}

}  // namespace

// Scale 2 gives 1000 clubs, 20000 drivers and 400 participants.
Size sizeAt(int scale) { return {500 * scale, 10000 * scale, 200 * scale}; }

void fill(dbase::TDatabase& db, int scale, const QString& run2Condition) {
    const Size size = sizeAt(scale);
    const QString numbers = "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ";
    exec(db, numbers.arg(size.clubs) +
                 "insert into clubs (clubnummer, clubname, region) select i, 'Motorsportclub Nr. ' || i, i % 9 from n");
    // Drivers come in blocks of 20 per club: driver i belongs to club (i - 1) / 20 % clubs + 1, so
    // driver 21 is in club 2; sex alternates with i % 2.
    exec(db, numbers.arg(size.drivers) +
                 "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz, region) "
                 "select i, (i - 1) / 20 % " +
                 QString::number(size.clubs) +
                 " + 1, substr('mw', i % 2 + 1, 1), 'Müller' || i, 'Jörg', '-', 'D', '12345', "
                 "'Köln', 'Motorsportclub', '-', 0 from n");
    // Participant i drives driver 1 + (i - 1) * 20, the first of each block; run 1 lies between
    // 40.00 and 49.99, run 2 between 41.00 and 50.99 where the SQL in run2Condition holds for i,
    // and total and tie-break stay 0 without a second run.
    exec(db, numbers.arg(size.participants) +
                 "insert into teilnehmer (pnmr, startnr, klasse, mannum, training, straftr, traing, zeit1, straf1, "
                 "lauf_1, zeit2, straf2, lauf_2, gesamt, geszeit, zeitgleich) "
                 "select 1 + (i - 1) * 20, i, (i - 1) % 6 + 1, 0, 50, 0, 50, l1, 0, l1, l2, 0, l2, "
                 "case when l2 > 0 then l1 + l2 else 0 end, 0, case when l2 > 0 then min(l1, l2) else 0 end "
                 "from (select i, 40 + (i * 37 % 1000) / 100.0 as l1, "
                 "case when " +
                 run2Condition + " then 41 + (i * 53 % 1000) / 100.0 else 0 end as l2 from n)");
}

void fillAtLevel(dbase::TDatabase& db, int scale, const QString& run2Condition, int level) {
    fill(db, scale, run2Condition);
    // Only level 7 rewrites the folder; any other level leaves the tables at level IV.
    if (level == 7) dbflevel7::rewriteFolderAsLevel7(db.folder());
}

}  // namespace racedayfill
