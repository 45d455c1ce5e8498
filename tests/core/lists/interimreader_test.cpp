// The interim standings read each time a participant is loaded: what the
// reader hands over is what the statement gives, row for row, whether
// nothing changed in between or a time, a driver or the class did, here or
// by another program.
#include "core/lists/interimreader.h"
#include "core/data/tables.h"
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

// A row becomes "startnr|name|zeit1|straf1", so whole result sets compare as string lists.
QString rowText(const lists::InterimRow& r) {
    return QStringList{QString::number(r.startnr), r.name, QString::number(r.zeit1), QString::number(r.straf1)}.join(
        '|');
}

// The reference: the same rows read straight through forEachInterimRow.
QStringList viaStatement(dbase::TDatabase& db, int klasse) {
    dbase::TQuery q(db);
    QStringList rows;
    lists::forEachInterimRow(q, klasse, [&](const lists::InterimRow& r) { rows << rowText(r); });
    return rows;
}

// The one reader object is reused for every read in the test, each time with a fresh query.
QStringList viaReader(lists::InterimReader& reader, dbase::TDatabase& db, int klasse) {
    dbase::TQuery q(db);
    QStringList rows;
    reader.forEach(q, klasse, [&](const lists::InterimRow& r) { rows << rowText(r); });
    return rows;
}

TEST(InterimReader, HandsOverWhatTheStatementGivesAfterEveryChange) {
    QTemporaryDir dir;
    coredata::createMissingTables(dir.path());
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    // The teilnehmer row with pnmr 7 has no driver row. Startnr 15 has no run 1 yet, and startnr
    // 16 is the only entry in class 2.
    run(db, "insert into fahrer (pnmr, name, vorname) values (1, 'Anton', 'A'), (2, 'Berta', 'B'), (3, 'Cäsar', 'C')");
    // 14: no driver row; 15: no run 1 yet
    run(db,
        "insert into teilnehmer (pnmr, startnr, klasse, zeit1, straf1, lauf_1) values "
        "(1, 11, 1, 40, 1, 41), (2, 12, 1, 39, 0, 39), (7, 14, 1, 38, 0, 38), (3, 15, 1, 0, 0, 0), "
        "(3, 16, 2, 42, 0, 42)");
    lists::InterimReader reader;
    int klasse = 1;
    // Each check reads twice, so a repeat read with nothing changed must also match the statement.
    const auto expectAsStatement = [&](const char* after) {
        const QStringList expected = viaStatement(db, klasse);
        EXPECT_EQ(viaReader(reader, db, klasse), expected) << after;
        EXPECT_EQ(viaReader(reader, db, klasse), expected) << after << ", read again";
    };
    expectAsStatement("the first read");
    run(db, "update teilnehmer set zeit1 = 37, lauf_1 = 37 where startnr = 15");
    expectAsStatement("a run 1 stored");
    run(db, "update fahrer set name = 'Antonius' where pnmr = 1");
    expectAsStatement("a driver renamed");
    {
        // A second database on the same folder stands for another program. It is closed at the end
        // of the block, before the reader reads again.
        dbase::TDatabase other;
        other.OpenFolder(dir.path());
        run(other, "update teilnehmer set straf1 = 2, lauf_1 = 41 where startnr = 12");
    }
    expectAsStatement("a penalty changed by another program");
    {
        dbase::TDatabase other;
        other.OpenFolder(dir.path());
        run(other, "update fahrer set vorname = 'Bea' where pnmr = 2");
    }
    expectAsStatement("a driver changed by another program");
    klasse = 2;
    expectAsStatement("another class");
    // With class 2 emptied, both paths must yield the same rows, an empty list from the statement
    // included.
    run(db, "delete from teilnehmer where klasse = 2");
    expectAsStatement("the class emptied");
    // With every driver deleted, the class 1 result must still match what the statement gives.
    run(db, "delete from fahrer");
    klasse = 1;
    expectAsStatement("every driver deleted");
}

}  // namespace
