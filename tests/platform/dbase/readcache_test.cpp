// The read cache after writes: what a statement reads right after a change,
// ours or another program's, is the file as it is now, also through the
// equality lookups the cache keeps per column.

#include "dbasetestutil.h"
#include "platform/dbase/keyindex.h"
#include "platform/dbase/ownwrites.h"
#include "platform/dbase/tablefile.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <optional>
#include <vector>

using dbtest::Folder;

namespace {

class ReadCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dbtest::createParticipants(folder.path("teilnehmer.dbf"));
        for (auto [pnmr, st, name] : {std::tuple{1, 10, "Alpha"}, {2, 11, "Beta"}, {3, 12, "Gamma"}})
            exec(QString("insert into teilnehmer (pnmr, startnr, name, gesamt) values (%1, %2, '%3', 0)")
                     .arg(pnmr)
                     .arg(st)
                     .arg(name));
        // Lookups by start number and by name build their per-column keys.
        EXPECT_EQ(byStartnr(11), "Beta");
        EXPECT_EQ(column("select name from teilnehmer where name = 'Gamma'", "name"), "Gamma");
    }
    void exec(const QString& sql) { dbtest::exec(folder.db(), sql); }
    QString column(const QString& sql, const QString& field) { return dbtest::column(folder.db(), sql, field); }
    QString byStartnr(int st) {
        return column(QString("select name from teilnehmer where startnr = %1").arg(st), "name");
    }
    // Python lines that give start number 11 in `file` the name `name`, leaving the table open.
    static QString renameEleven(const QString& file, const QString& name) {
        return QString(
                   "t = dbf.Table('%1', codepage='cp1252')\n"
                   "t.open(dbf.READ_WRITE)\n"
                   "for r in t:\n"
                   "    if r.startnr == 11:\n"
                   "        with r:\n"
                   "            r.name = '%2'\n")
            .arg(file, name);
    }
    // The live records as another program reads them, "startnr name" each.
    QString fromFile() {
        QStringList rows;
        for (const QJsonValue& r : dbtest::readWithDbfread(folder.path("teilnehmer.dbf")))
            rows << QString("%1 %2").arg(r.toObject()["STARTNR"].toInt()).arg(r.toObject()["NAME"].toString());
        return rows.join('|');
    }

    Folder folder;
};

}  // namespace

TEST_F(ReadCacheTest, LookupsFollowOurOwnChangesOfTheirColumnAndOfOthers) {
    const struct {
        const char* change;
        std::vector<std::pair<int, QString>> expected;  // start number -> names found
    } cases[] = {
        {"update teilnehmer set gesamt = 55.5 where startnr = 11", {{10, "Alpha"}, {11, "Beta"}, {12, "Gamma"}}},
        {"update teilnehmer set startnr = 21 where startnr = 11", {{11, ""}, {21, "Beta"}, {10, "Alpha"}}},
        {"update teilnehmer set name = 'Delta' where startnr = 12", {{12, "Delta"}, {10, "Alpha"}}},
        {"insert into teilnehmer (pnmr, startnr, name) values (4, 10, 'Epsilon')",
         {{10, "Alpha|Epsilon"}, {21, "Beta"}}},
        {"delete from teilnehmer where name = 'Alpha'", {{10, "Epsilon"}, {21, "Beta"}, {12, "Delta"}}},
    };
    for (const auto& c : cases) {
        exec(c.change);
        for (const auto& [st, names] : c.expected) EXPECT_EQ(byStartnr(st), names) << c.change << " / " << st;
    }
    EXPECT_EQ(column("select name from teilnehmer where name = 'Gamma'", "name"), "");
    EXPECT_EQ(column("select gesamt from teilnehmer where startnr = 21", "gesamt"), "55,5");
}

// The hidden generation of a table stays while its records stay, and moves
// with every change that a statement sees, ours or another program's.
TEST_F(ReadCacheTest, GenerationMovesWithEveryChangeAndOnlyThen) {
    const auto generation = [this] { return column("select qb_generation from teilnehmer limit 1", "qb_generation"); };
    const QString first = generation();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(generation(), first);
    {
        dbase::TQuery all(folder.db());
        all.SQL << "select * from teilnehmer";
        all.Open();
        EXPECT_FALSE(all.HasField("qb_generation"));  // not among the fields
    }
    exec("update teilnehmer set gesamt = 55.5 where startnr = 11");
    const QString ours = generation();
    EXPECT_NE(ours, first);
    EXPECT_EQ(generation(), ours);
    dbtest::python(folder.path(), renameEleven("teilnehmer.dbf", "Zeta") + "t.close()\n");
    const QString theirs = generation();
    EXPECT_NE(theirs, ours);
    // Written again with the same bytes: the same records, the same generation.
    QThread::msleep(60);
    const QByteArray bytes = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    dbtest::writeBytes(folder.path("teilnehmer.dbf"), bytes);
    EXPECT_EQ(generation(), theirs);
}

// Between two generations the layer names the records our own writes
// changed (a list reads only those again), and nothing once another
// program or another connection changed the file on the way.
TEST_F(ReadCacheTest, OwnWritesNameTheRecordsTheyChangedBetweenGenerations) {
    const auto generation = [this] {
        return column("select qb_generation from teilnehmer limit 1", "qb_generation").toLongLong();
    };
    using Records = std::optional<std::vector<std::uint32_t>>;
    const auto contains = [](const Records& records, std::uint32_t record) {
        return records && std::ranges::find(*records, record) != records->end();
    };
    const qint64 first = generation();
    EXPECT_EQ(dbase::recordsWrittenSince(first, first), Records(std::vector<std::uint32_t>{}));
    exec("update teilnehmer set gesamt = 55.5 where startnr = 11");
    const qint64 stored = generation();
    EXPECT_TRUE(contains(dbase::recordsWrittenSince(first, stored), 2));
    exec("insert into teilnehmer (pnmr, startnr, name) values (4, 13, 'Delta')");
    exec("delete from teilnehmer where startnr = 10");
    const qint64 changed = generation();
    const Records sinceStored = dbase::recordsWrittenSince(stored, changed);
    EXPECT_TRUE(contains(sinceStored, 4) && contains(sinceStored, 1)) << "an append and a delete";
    EXPECT_TRUE(contains(dbase::recordsWrittenSince(first, changed), 2)) << "over several writes";
    EXPECT_EQ(dbase::recordsWrittenSince(changed, first), std::nullopt) << "backwards";
    dbtest::python(folder.path(), renameEleven("teilnehmer.dbf", "Zeta") + "t.close()\n");
    // Past the moment in which a later change could share its time stamp:
    // our next write then finds the file as read.
    QThread::msleep(60);
    const qint64 theirs = generation();
    EXPECT_EQ(dbase::recordsWrittenSince(changed, theirs), std::nullopt) << "another program";
    exec("update teilnehmer set gesamt = 60 where startnr = 12");
    const qint64 afterTheirs = generation();
    EXPECT_TRUE(contains(dbase::recordsWrittenSince(theirs, afterTheirs), 3));
    EXPECT_EQ(dbase::recordsWrittenSince(changed, afterTheirs), std::nullopt) << "over another program's change";
    {
        dbase::TDatabase other;
        other.OpenFolder(folder.path());
        dbtest::exec(other, "update teilnehmer set gesamt = 61 where startnr = 12");
    }
    EXPECT_EQ(dbase::recordsWrittenSince(afterTheirs, generation()), std::nullopt) << "another connection";
}

TEST_F(ReadCacheTest, AnotherProgramsChangeOfOneRecordAndItsAppendAreSeenAtOnce) {
    dbtest::python(folder.path(), renameEleven("teilnehmer.dbf", "Zeta") +
                                      "t.append((5, 13, 'Eta', 0, None, None))\n"
                                      "t.close()\n");
    EXPECT_EQ(byStartnr(11), "Zeta");
    EXPECT_EQ(byStartnr(13), "Eta");
    EXPECT_EQ(column("select name from teilnehmer order by startnr", "name"), "Alpha|Zeta|Gamma|Eta");
}

// A record read by its number, as the lists read again what a store
// changed, follows another program's append, and a table whose layout
// another program changed is refused rather than read shifted.
TEST_F(ReadCacheTest, ARecordReadByItsNumberFollowsTheFileAndRefusesAnotherLayout) {
    const auto byRecord = [&](int recno) {
        return column(QString("select name from teilnehmer where _rowid_ = %1").arg(recno), "name");
    };
    EXPECT_EQ(byRecord(2), "Beta");
    dbtest::python(folder.path(),
                   "t = dbf.Table('teilnehmer.dbf', codepage='cp1252')\nt.open(dbf.READ_WRITE)\n"
                   "t.append((5, 13, 'Eta', 0, None, None))\nt.close()\n");
    EXPECT_EQ(byRecord(4), "Eta");
    exec("update teilnehmer set name = 'Theta' where _rowid_ = 4");
    EXPECT_EQ(byRecord(4), "Theta");
    EXPECT_EQ(fromFile(), "10 Alpha|11 Beta|12 Gamma|13 Theta");
    dbtest::python(folder.path(),
                   "import os\nt = dbf.Table('neu.dbf', 'pnmr N(5,0); startnr N(4,0); name C(30)', codepage='cp1252')\n"
                   "t.open(dbf.READ_WRITE)\nt.append((1, 10, 'Alpha'))\nt.close()\n"
                   "os.replace('neu.dbf', 'teilnehmer.dbf')\n");
    EXPECT_THROW(byRecord(1), dbase::EDatabaseError);
    EXPECT_THROW(exec("update teilnehmer set name = 'Iota' where _rowid_ = 1"), dbase::EDatabaseError);
}

// Another program that writes a new file and renames it over the table:
// the next statements read and write the new file.
TEST_F(ReadCacheTest, ATableAnotherProgramRenamedANewFileOverIsReadAndWritten) {
    dbtest::python(folder.path(), "import os, shutil\nshutil.copy('teilnehmer.dbf', 'neu.dbf')\n" +
                                      renameEleven("neu.dbf", "Renamed") +
                                      "t.close()\nos.replace('neu.dbf', 'teilnehmer.dbf')\n");
    EXPECT_EQ(byStartnr(11), "Renamed");
    exec("update teilnehmer set name = 'After' where startnr = 12");
    EXPECT_EQ(fromFile(), "10 Alpha|11 Renamed|12 After");
}

// Another program that rewrites a record in place right after our write
// lands in the same tick of the file clock; the size stays the same.
TEST_F(ReadCacheTest, AnotherProgramsWriteRightAfterOursIsSeen) {
    for (int round = 0; round < 20; ++round) {
        exec(QString("update teilnehmer set gesamt = %1 where startnr = 10").arg(round + 1));
        QFile file(folder.path("teilnehmer.dbf"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf(round % 2 ? "Omega" : "Alpha");
        ASSERT_GE(at, 0);
        file.seek(at);
        file.write(round % 2 ? "Alpha" : "Omega");
        file.close();
        EXPECT_EQ(byStartnr(10), round % 2 ? "Alpha" : "Omega") << round;
    }
}

// A change another program makes in another block while we append is not
// in the blocks read again after our write, and is seen at a look a moment
// later.
TEST_F(ReadCacheTest, AnotherProgramsChangeWhileWeWriteIsSeenAMomentLater) {
    exec(
        "with recursive n(i) as (select 100 union all select i + 1 from n where i < 170) "
        "insert into teilnehmer (pnmr, startnr, name) select i, i, 'Fill' from n");
    EXPECT_EQ(byStartnr(170), "Fill");
    dbase::testing::afterRecordAppended = [&] {
        QFile file(folder.path("teilnehmer.dbf"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qsizetype at = file.readAll().indexOf("Gamma");
        file.seek(at);
        file.write("Kappa");
    };
    exec("insert into teilnehmer (pnmr, startnr, name) values (4, 13, 'Delta')");
    dbase::testing::afterRecordAppended = nullptr;
    EXPECT_EQ(byStartnr(13), "Delta");
    QDeadlineTimer deadline(2000);
    while (byStartnr(12) != "Kappa" && !deadline.hasExpired()) QThread::msleep(10);
    EXPECT_EQ(byStartnr(12), "Kappa");
}

// Our own writes into a table of several blocks: rewrites in one block or
// two, a delete, and a rewrite after it; after each, every row reads as
// another program reads the file.
TEST_F(ReadCacheTest, OurWritesIntoSomeBlocksOfManyLeaveEveryRowAsTheFileHasIt) {
    exec(
        "with recursive n(i) as (select 100 union all select i + 1 from n where i < 170) "
        "insert into teilnehmer (pnmr, startnr, name, gesamt) select i, i, 'Fill' || i, 0 from n");
    const auto fromCache = [&] {
        QStringList rows;
        dbase::TQuery q(folder.db());
        q.SQL << "select startnr, name from teilnehmer";
        for (q.Open(); !q.Eof(); q.Next())
            rows << q.FieldByName("startnr").AsString() + " " + q.FieldByName("name").AsString();
        return rows.join('|');
    };
    for (const char* change : {
             "update teilnehmer set name = 'Theta' where startnr = 150",
             "update teilnehmer set name = name || 'x' where startnr in (11, 120, 165)",
             "delete from teilnehmer where startnr = 140",
             "update teilnehmer set name = 'Iota' where startnr = 141",
             "update teilnehmer set name = 'Last' where startnr = 170",
         }) {
        exec(change);
        EXPECT_EQ(fromCache(), fromFile()) << change;
    }
}

TEST_F(ReadCacheTest, TextsKeptByAggregatesOutliveTheirRowsAndAWriteInTheSameStatement) {
    EXPECT_EQ(column("select min(name) as n from teilnehmer", "n"), "Alpha");
    EXPECT_EQ(column("select max(name) as n from teilnehmer where startnr > 10", "n"), "Gamma");
    exec("update teilnehmer set name = (select max(name) from teilnehmer) || 'x' where startnr = 10");
    exec("update teilnehmer set name = (select min(name) from teilnehmer where startnr > 10) where startnr = 12");
    EXPECT_EQ(column("select name from teilnehmer order by startnr", "name"), "Gammax|Beta|Beta");
}

// The per-column lookup alone: short keys (kept in the table itself) and long
// ones (confirmed against a row), a value held once and several times, keys
// that agree in their first bytes, and keys no row holds.
TEST(KeyIndexTest, FindsEveryRowOfAKeyAndNothingForOthers) {
    const std::vector<std::string> keys{"n1",
                                        "tKlasse 1",
                                        "n1",
                                        "",
                                        "tein sehr langer Vereinsname A",
                                        "tein sehr langer Vereinsname B",
                                        "tein sehr langer Vereinsname A",
                                        "n2"};
    const auto keyOfRow = [&](size_t row) { return keys[row]; };
    const dbase::KeyIndex index(keys.size(), keyOfRow);
    const auto rowsOf = [&](const std::string& key) {
        const dbase::RowSpan span = index.find(key, keyOfRow);
        return std::vector<int>(span.rows, span.rows + span.count);
    };
    EXPECT_EQ(rowsOf("n1"), (std::vector<int>{0, 2}));
    EXPECT_EQ(rowsOf("n2"), (std::vector<int>{7}));
    EXPECT_EQ(rowsOf("tKlasse 1"), (std::vector<int>{1}));
    EXPECT_EQ(rowsOf("tein sehr langer Vereinsname A"), (std::vector<int>{4, 6}));
    EXPECT_EQ(rowsOf("tein sehr langer Vereinsname B"), (std::vector<int>{5}));
    for (const char* absent : {"n3", "tKlasse 2", "tein sehr langer Vereinsname C", "tein sehr langer", "t"})
        EXPECT_TRUE(rowsOf(absent).empty()) << absent;
}

namespace {

// The log of own writes keeps the recent steps: past them, and over a step
// too large to keep, it does not know what changed.
TEST(OwnWriteLog, ForgetsOldStepsAndKeepsNoBulkChange) {
    using Records = std::optional<std::vector<std::uint32_t>>;
    constexpr std::uint64_t start = 1'000'000'000'000;  // far from the generations of the tables
    for (std::uint64_t step = 0; step < 600; ++step) dbase::noteOwnWrite(start + step, start + step + 1, {7});
    EXPECT_EQ(dbase::recordsWrittenSince(qint64(start + 590), qint64(start + 600)),
              Records(std::vector<std::uint32_t>{7}));
    EXPECT_EQ(dbase::recordsWrittenSince(qint64(start), qint64(start + 600)), std::nullopt);
    std::vector<std::uint32_t> every(20'000);
    for (std::uint32_t n = 0; n < every.size(); ++n) every[n] = n + 1;
    dbase::noteOwnWrite(start + 600, start + 601, every);
    EXPECT_EQ(dbase::recordsWrittenSince(qint64(start + 590), qint64(start + 601)), std::nullopt);
}

}  // namespace
