// The readers that keep what the live lists read for the next refresh:
// what each hands over is what its statement gives, row for row, whatever
// changed in between, here or by another program.
#include "core/data/tables.h"
#include "core/lists/interimreader.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingreader.h"
#include "core/lists/stilltodrivereader.h"
#include "platform/dbase/database.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <random>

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

// A change another program makes: python3-dbf rewrites a participant's field in place.
void storeElsewhere(const EventFolder& folder, int startnr, const QString& field, const QString& value) {
    const QString script = QString(
                               "import dbf\n"
                               "t = dbf.Table(r'''%1/teilnehmer.dbf''', codepage='cp1252')\n"
                               "t.open(dbf.READ_WRITE)\n"
                               "for r in t:\n"
                               "    if r.startnr == %2:\n"
                               "        with r:\n"
                               "            r.%3 = %4\n"
                               "t.close()\n")
                               .arg(folder.dir.path())
                               .arg(startnr)
                               .arg(field, value);
    ASSERT_EQ(testenv::runPython(script), 0);
}

// A day of stores, corrections, deletes and new participants, now and then
// a change by another program or of a driver, with few distinct results so
// that most rows tie with others (in every value they are ordered by, or
// with NULL there).
class RandomDay {
  public:
    explicit RandomDay(EventFolder& folder) : folder_(folder) {
        run(folder_.db, "insert into clubs (clubnummer, clubname) values (1, 'MSC'), (2, 'RSC')");
        run(folder_.db,
            "insert into fahrer (pnmr, clnr, sex, name, vorname) values (1, 1, 'm', 'Anton', 'A'), "
            "(2, 2, 'w', 'Berta', 'B'), (3, 9, 'm', 'Cäsar', 'C'), (4, 1, 'w', 'Dora', 'D'), "
            "(2, 1, 'm', 'Bert', 'B')");
        // Each start number held twice in one class at first.
        for (int record = 1; record <= 40; ++record)
            run(folder_.db, QString("insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich, lauf_1) "
                                    "values (%1, %2, %3, 0, 0, 0)")
                                .arg(record % 6)  // 5: a driver number without a driver row
                                .arg((record + 1) / 2)
                                .arg((record + 1) / 2 % 2 + 1));
    }
    // Makes one change and says which.
    QString change() {
        const auto startnr = [&] { return int(random_() % 24) + 1; };  // some no longer (or not yet) entered
        QString change;
        switch (random_() % 20) {
            case 0: change = QString("delete from teilnehmer where startnr = %1").arg(startnr()); break;
            case 1:
                change = QString(
                             "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich, lauf_1) values "
                             "(%1, %2, 1, %3, %4, %5)")
                             .arg(random_() % 6)
                             .arg(nextStartnr_++)
                             .arg(pick(totals_), pick(tieBreaks_), pick(tieBreaks_));
                break;
            case 2:
                change = QString("update teilnehmer set pnmr = %1, klasse = %2 where startnr = %3")
                             .arg(random_() % 6)
                             .arg(random_() % 2 + 1)
                             .arg(startnr());
                break;
            case 3: {
                const int at = startnr();
                const QString field = random_() % 2 ? "gesamt" : "lauf_1";
                const QString value = pick(totals_.mid(1, 5));
                storeElsewhere(folder_, at, field, value);
                return QString("%1 = %2 for %3 by another program").arg(field, value).arg(at);
            }
            case 4:
                change = QString("update fahrer set sex = '%1', name = 'N%2' where pnmr = %3")
                             .arg(random_() % 2 ? "w" : "m")
                             .arg(random_() % 3)
                             .arg(random_() % 5);
                break;
            case 5: change = QString("update teilnehmer set straf1 = %1 where gesamt > 60").arg(random_() % 3); break;
            case 6:  // a start number held twice
                change = QString("update teilnehmer set startnr = %1 where startnr = %2").arg(startnr()).arg(startnr());
                break;
            default:
                change = QString(
                             "update teilnehmer set gesamt = %1, zeitgleich = %2, lauf_1 = %3, straf2 = %4, "
                             "zeit1 = %4 where startnr = %5")
                             .arg(pick(totals_), pick(tieBreaks_), pick(tieBreaks_))
                             .arg(random_() % 3)
                             .arg(startnr());
        }
        run(folder_.db, change);
        return change;
    }

  private:
    QString pick(const QStringList& from) { return from[int(random_() % unsigned(from.size()))]; }
    EventFolder& folder_;
    std::mt19937 random_{20261213};
    int nextStartnr_ = 21;
    const QStringList totals_{"0", "60", "60.5", "70", "9998", "9999.99", "null"};
    const QStringList tieBreaks_{"30", "31", "0", "null"};
};

// After each change of a random day the reader hands over what the
// ranking statement gives, row for row.
TEST(RankingReader, KeepsWhatTheStatementGivesOverARandomDay) {
    EventFolder folder;
    RandomDay day(folder);
    lists::RankingReader reader;
    for (int step = 0; step < 160; ++step) {
        const QString change = day.change();
        ASSERT_EQ(viaReader(reader, folder.db), viaStatement(folder.db))
            << "step " << step << ": " << change.toStdString();
    }
}

QString interimText(const lists::InterimRow& r) {
    return QStringList{QString::number(r.startnr), r.name, QString::number(r.zeit1), QString::number(r.straf1)}.join(
        '|');
}

// A class list through the reader, or as the statement gives it without one:
// a new reader has kept nothing and reads it in full.
template <class Reader, class Row>
QStringList classRows(dbase::TDatabase& db, int klasse, Reader* reader, QString (*text)(const Row&)) {
    dbase::TQuery q(db);
    QStringList rows;
    Reader fresh;
    (reader ? reader : &fresh)->forEach(q, klasse, [&](const Row& r) { rows << text(r); });
    return rows;
}

QStringList interimRows(dbase::TDatabase& db, int klasse, lists::InterimReader* reader = nullptr) {
    return classRows(db, klasse, reader, interimText);
}

// After each change of a random day the reader hands over what the
// statement gives for class 1, now and then for class 2.
template <class Reader>
void expectAsStatementOverARandomDay(QStringList (*rows)(dbase::TDatabase&, int, Reader*)) {
    EventFolder folder;
    RandomDay day(folder);
    Reader reader;
    for (int step = 0; step < 160; ++step) {
        const QString change = day.change();
        const int klasse = step % 40 < 30 ? 1 : 2;
        ASSERT_EQ(rows(folder.db, klasse, &reader), rows(folder.db, klasse, nullptr))
            << "step " << step << ": " << change.toStdString();
    }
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

TEST(InterimReader, KeepsWhatTheStatementGivesOverARandomDay) {
    expectAsStatementOverARandomDay<lists::InterimReader>(interimRows);
}

QString stillToDriveText(const std::optional<lists::StillToDriveRow>& r) {
    if (!r) return "-";
    return QStringList{QString::number(r->startnr), r->name, r->driverKnown ? "+" : "-", QString::number(r->traing),
                       QString::number(r->lauf_1)}
        .join('|');
}

QStringList stillToDriveRows(dbase::TDatabase& db, int klasse, lists::StillToDriveReader* reader) {
    return classRows(db, klasse, reader, stillToDriveText);
}

TEST(StillToDriveReader, KeepsWhatTheStatementGivesOverARandomDay) {
    expectAsStatementOverARandomDay<lists::StillToDriveReader>(stillToDriveRows);
}

}  // namespace
