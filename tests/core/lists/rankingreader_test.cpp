// The overall and ladies' rankings read after every store: what the reader
// hands over is what the ranking statement gives, row for row, whatever
// changed in between -- a store, a driver or club changed here or by
// another program, a driver number held twice, a participant without a
// driver, deleted or given another driver.
#include "core/lists/rankingreader.h"
#include "core/data/tables.h"
#include "core/lists/listqueries.h"
#include "platform/dbase/database.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Runs one statement that returns no rows (an insert, update or delete) through a query made for
// that call alone.
void run(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.ExecSQL();
}

// Flattens a row and its lady flag into one pipe-joined text, so the reader and the statement can
// be compared as plain string lists. The two penalties are compared only as their sum: participant
// 11 with straf1 1 gives "11|Anton A|MSC|1|80.5|1|m", the same text it would give with the penalty
// held in straf2.
QString rowText(const lists::RankingRow& r, bool lady) {
    return QStringList{QString::number(r.startnr),
                       r.name,
                       r.club,
                       QString::number(r.klasse),
                       QString::number(r.gesamt),
                       QString::number(r.straf1 + r.straf2),
                       lady ? "w" : "m"}
        .join('|');
}

// The reference side opens the ranking statement directly and builds each row from its fields,
// with the name followed by a blank and the first name. Only a sex of "w" sets the lady flag; any
// other value, an empty one included, counts as not a lady.
QStringList viaStatement(dbase::TDatabase& db) {
    dbase::TQuery q(db);
    q.SQL << lists::rankingSql();
    q.Open();
    QStringList rows;
    for (; !q.Eof(); q.Next()) {
        lists::RankingRow r{int(q.FieldByName("startnr").AsInteger()),
                            q.FieldByName("name").AsString() + ' ' + q.FieldByName("vorname").AsString(),
                            q.FieldByName("clubname").AsString(),
                            int(q.FieldByName("klasse").AsInteger()),
                            q.FieldByName("gesamt").AsFloat(),
                            q.FieldByName("straf1").AsFloat(),
                            q.FieldByName("straf2").AsFloat()};
        rows << rowText(r, q.FieldByName("sex").AsString() == "w");
    }
    return rows;
}

// Only the query object is new on each call; the reader is passed in, so each read after the first
// builds on what that reader kept from the read before.
QStringList viaReader(lists::RankingReader& reader, dbase::TDatabase& db) {
    dbase::TQuery q(db);
    QStringList rows;
    reader.forEach(q, [&](const lists::RankingRow& r, bool lady) { rows << rowText(r, lady); });
    return rows;
}

TEST(RankingReader, HandsOverWhatTheStatementGivesAfterEveryChange) {
    QTemporaryDir dir;
    coredata::createMissingTables(dir.path());
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    run(db, "insert into clubs (clubnummer, clubname) values (1, 'MSC'), (2, 'RSC')");
    run(db,
        "insert into fahrer (pnmr, clnr, sex, name, vorname) values (1, 1, 'm', 'Anton', 'A'), "
        "(2, 2, 'w', 'Berta', 'B'), (3, 9, 'm', 'Cäsar', 'C'), (4, 1, 'w', 'Dora', 'D')");
    // 14: no driver row; 15: no total yet; 16: driver without club row
    run(db,
        "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich, straf1) values "
        "(1, 11, 1, 80.5, 40, 1), (2, 12, 2, 80.5, 39, 0), (7, 14, 1, 70, 35, 0), (4, 15, 3, 0, 0, 0), "
        "(3, 16, 1, 90, 45, 0)");
    // One reader serves the whole test, so every comparison after the first checks a refresh
    // rather than a fresh read.
    lists::RankingReader reader;
    const auto expectAsStatement = [&](const char* after) {
        // The whole ordered lists are compared, so a missing, doubled or misplaced row fails as
        // surely as a wrong value does.
        EXPECT_EQ(viaReader(reader, db), viaStatement(db)) << after;
    };
    expectAsStatement("the first read");
    run(db, "update teilnehmer set gesamt = 75, zeitgleich = 37 where startnr = 15");
    expectAsStatement("a run 2 stored for a driver not ranked before");
    run(db, "update teilnehmer set gesamt = 85.25, straf1 = 2 where startnr = 11");
    expectAsStatement("a total corrected");
    run(db, "update fahrer set name = 'Antonius', sex = 'w' where pnmr = 1");
    expectAsStatement("a driver changed");
    {
        // A second database object opened on the same folder makes the change, so nothing about it
        // passes through db; closing the block closes that object before the next read.
        dbase::TDatabase other;
        other.OpenFolder(dir.path());
        run(other, "update clubs set clubname = 'RSC Nord' where clubnummer = 2");
    }
    expectAsStatement("a club renamed by another program");
    // A second driver row with pnmr 2 lets the join find two drivers for that number; the reader
    // has to follow whatever rows the statement gives then.
    run(db, "insert into fahrer (pnmr, clnr, sex, name, vorname) values (2, 1, 'm', 'Bertram', 'B')");
    expectAsStatement("a driver number held twice");
    run(db, "update teilnehmer set pnmr = 3 where startnr = 12");
    expectAsStatement("another driver for a participant");
    // A null driver number leaves participant 15 matching no driver row at all.
    run(db, "update teilnehmer set pnmr = null where startnr = 15");
    expectAsStatement("a participant without driver number");
    run(db, "delete from teilnehmer where startnr = 11");
    expectAsStatement("a participant deleted");
    // The new participant takes driver number 2, which by now has two driver rows.
    run(db, "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich) values (2, 17, 2, 60, 30)");
    expectAsStatement("a participant entered with a driver held twice");
}

}  // namespace
