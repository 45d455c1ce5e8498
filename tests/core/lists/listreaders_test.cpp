// The readers that keep what the live lists read for the next refresh:
// what each hands over is what its statement gives, row for row, whatever
// changed in between, here or by another program.
#include "core/data/tables.h"
#include "core/lists/interimreader.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingreader.h"
#include "platform/dbase/database.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>

namespace {

void run(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.ExecSQL();
}

// The four tables, empty, in a folder of their own.
struct EventFolder {
    EventFolder() {
        coredata::createMissingTables(dir.path());
        db.OpenFolder(dir.path());
    }
    // A change made by another program.
    void runElsewhere(const QString& sql) const {
        dbase::TDatabase other;
        other.OpenFolder(dir.path());
        run(other, sql);
    }
    QTemporaryDir dir;
    dbase::TDatabase db;
};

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

QStringList viaReader(lists::RankingReader& reader, dbase::TDatabase& db) {
    dbase::TQuery q(db);
    QStringList rows;
    reader.forEach(q, [&](const lists::RankingRow& r, bool lady) { rows << rowText(r, lady); });
    return rows;
}

// The overall and ladies' rankings read after every store: a store, a
// driver or club changed, a driver number held twice, a participant
// without a driver, deleted or given another driver.
TEST(RankingReader, HandsOverWhatTheStatementGivesAfterEveryChange) {
    EventFolder folder;
    dbase::TDatabase& db = folder.db;
    run(db, "insert into clubs (clubnummer, clubname) values (1, 'MSC'), (2, 'RSC')");
    run(db,
        "insert into fahrer (pnmr, clnr, sex, name, vorname) values (1, 1, 'm', 'Anton', 'A'), "
        "(2, 2, 'w', 'Berta', 'B'), (3, 9, 'm', 'Cäsar', 'C'), (4, 1, 'w', 'Dora', 'D')");
    // 14: no driver row; 15: no total yet; 16: driver without club row
    run(db,
        "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich, straf1) values "
        "(1, 11, 1, 80.5, 40, 1), (2, 12, 2, 80.5, 39, 0), (7, 14, 1, 70, 35, 0), (4, 15, 3, 0, 0, 0), "
        "(3, 16, 1, 90, 45, 0)");
    lists::RankingReader reader;
    const auto expectAsStatement = [&](const char* after) {
        EXPECT_EQ(viaReader(reader, db), viaStatement(db)) << after;
    };
    expectAsStatement("the first read");
    run(db, "update teilnehmer set gesamt = 75, zeitgleich = 37 where startnr = 15");
    expectAsStatement("a run 2 stored for a driver not ranked before");
    run(db, "update teilnehmer set gesamt = 85.25, straf1 = 2 where startnr = 11");
    expectAsStatement("a total corrected");
    run(db, "update fahrer set name = 'Antonius', sex = 'w' where pnmr = 1");
    expectAsStatement("a driver changed");
    folder.runElsewhere("update clubs set clubname = 'RSC Nord' where clubnummer = 2");
    expectAsStatement("a club renamed by another program");
    run(db, "insert into fahrer (pnmr, clnr, sex, name, vorname) values (2, 1, 'm', 'Bertram', 'B')");
    expectAsStatement("a driver number held twice");
    run(db, "update teilnehmer set pnmr = 3 where startnr = 12");
    expectAsStatement("another driver for a participant");
    run(db, "update teilnehmer set pnmr = null where startnr = 15");
    expectAsStatement("a participant without driver number");
    run(db, "delete from teilnehmer where startnr = 11");
    expectAsStatement("a participant deleted");
    run(db, "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich) values (2, 17, 2, 60, 30)");
    expectAsStatement("a participant entered with a driver held twice");
}

QString interimText(const lists::InterimRow& r) {
    return QStringList{QString::number(r.startnr), r.name, QString::number(r.zeit1), QString::number(r.straf1)}.join(
        '|');
}

// Through the reader, or as the statement gives them without one.
QStringList interimRows(dbase::TDatabase& db, int klasse, lists::InterimReader* reader = nullptr) {
    dbase::TQuery q(db);
    QStringList rows;
    const auto take = [&](const lists::InterimRow& r) { rows << interimText(r); };
    if (reader)
        reader->forEach(q, klasse, take);
    else
        lists::forEachInterimRow(q, klasse, take);
    return rows;
}

// The interim standings read each time a participant is loaded: read
// again with nothing changed, or after a time, a driver or the class did.
TEST(InterimReader, HandsOverWhatTheStatementGivesAfterEveryChange) {
    EventFolder folder;
    dbase::TDatabase& db = folder.db;
    run(db, "insert into fahrer (pnmr, name, vorname) values (1, 'Anton', 'A'), (2, 'Berta', 'B'), (3, 'Cäsar', 'C')");
    // 14: no driver row; 15: no run 1 yet
    run(db,
        "insert into teilnehmer (pnmr, startnr, klasse, zeit1, straf1, lauf_1) values "
        "(1, 11, 1, 40, 1, 41), (2, 12, 1, 39, 0, 39), (7, 14, 1, 38, 0, 38), (3, 15, 1, 0, 0, 0), "
        "(3, 16, 2, 42, 0, 42)");
    lists::InterimReader reader;
    int klasse = 1;
    const auto expectAsStatement = [&](const char* after) {
        const QStringList expected = interimRows(db, klasse);
        EXPECT_EQ(interimRows(db, klasse, &reader), expected) << after;
        EXPECT_EQ(interimRows(db, klasse, &reader), expected) << after << ", read again";
    };
    expectAsStatement("the first read");
    run(db, "update teilnehmer set zeit1 = 37, lauf_1 = 37 where startnr = 15");
    expectAsStatement("a run 1 stored");
    run(db, "update fahrer set name = 'Antonius' where pnmr = 1");
    expectAsStatement("a driver renamed");
    folder.runElsewhere("update teilnehmer set straf1 = 2, lauf_1 = 41 where startnr = 12");
    expectAsStatement("a penalty changed by another program");
    folder.runElsewhere("update fahrer set vorname = 'Bea' where pnmr = 2");
    expectAsStatement("a driver changed by another program");
    klasse = 2;
    expectAsStatement("another class");
    run(db, "delete from teilnehmer where klasse = 2");
    expectAsStatement("the class emptied");
    run(db, "delete from fahrer");
    klasse = 1;
    expectAsStatement("every driver deleted");
}

}  // namespace
