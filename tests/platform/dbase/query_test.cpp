// The query component as the procedures use it.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>

using dbase::EDatabaseError;
using dbase::TQuery;
using dbtest::Folder;

namespace {

// teilnehmer (file spelled TEILNEHMER.dbf) and fahrer, with a participant
// whose driver row is missing.
class QueryTest : public ::testing::Test {
  protected:
    // The file names (TEILNEHMER.dbf, fahrer.DBF) differ in case from the names the statements
    // use. The rows are filled through SQL, so every test starts with four participants and three
    // drivers.
    void SetUp() override {
        dbase::createTable(folder.path("TEILNEHMER.dbf"), {{"PNMR", 'N', 5, 0},
                                                           {"STARTNR", 'N', 4, 0},
                                                           {"KLASSE", 'N', 1, 0},
                                                           {"GESAMT", 'N', 8, 2},
                                                           {"ZEITGLEICH", 'N', 8, 2}});
        dbase::createTable(folder.path("fahrer.DBF"), {{"PNMR", 'N', 5, 0}, {"NAME", 'C', 20, 0}, {"CLNR", 'N', 4, 0}});
        // startnr, pnmr, klasse, gesamt, zeitgleich: 12 and 10 tie completely, 11 ties on gesamt only.
        for (auto [st, pnmr, kl, ges, zg] :
             {std::tuple{12, 1, 1, 60.0, 30.0}, {10, 2, 1, 60.0, 30.0}, {11, 3, 2, 60.0, 29.0}, {13, 99, 1, 0.0, 0.0}})
            exec(QString(
                     "insert into teilnehmer (startnr, pnmr, klasse, gesamt, zeitgleich) values (%1, %2, %3, %4, %5)")
                     .arg(st)
                     .arg(pnmr)
                     .arg(kl)
                     .arg(ges)
                     .arg(zg));
        // No driver has pnmr 99, so start number 13 finds no match in a left join.
        for (auto [pnmr, name] : {std::pair{1, "Alpha"}, {2, "Beta"}, {3, "Gamma"}})
            exec(QString("insert into fahrer (pnmr, name) values (%1, '%2')").arg(pnmr).arg(name));
    }
    void exec(const QString& sql) { dbtest::exec(folder.db(), sql); }
    // Returns the field of every result row joined by '|', or an empty string when no row matches.
    QString column(const QString& sql, const QString& field) { return dbtest::column(folder.db(), sql, field); }

    Folder folder;
};

}  // namespace

TEST_F(QueryTest, TableFilesAreFoundWithoutRegardToCase) {
    // Both the .dbf suffix and a different case are accepted. Without ORDER BY, rows come in file
    // order 12, 10, 11, 13.
    EXPECT_EQ(column("select startnr from teilnehmer.dbf", "startnr"), "12|10|11|13");
    EXPECT_EQ(column("select name from FAHRER.DBF where pnmr = 2", "name"), "Beta");
}

TEST_F(QueryTest, EqualSortKeysKeepTheTablesOrder) {
    // Sorted by gesamt and then zeitgleich, 11 (60, 29) comes first. 12 and 10 tie on both keys
    // and keep their table order, 12 before 10. Start number 13 is removed by gesamt > 0.
    EXPECT_EQ(column("select t.startnr from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr "
                     "where gesamt > 0 order by t.gesamt, t.zeitgleich",
                     "startnr"),
              "11|12|10");
    // Descending, the three values of 60 keep their table order 12, 10, 11 instead of being
    // reversed, and 13 with 0 comes last.
    EXPECT_EQ(column("select startnr from teilnehmer order by gesamt desc", "startnr"), "12|10|11|13");
}

TEST_F(QueryTest, TheFirstColumnOfARepeatedNameWinsAndNullReadsAsEmptyOrZero) {
    TQuery q(folder.db());
    // Both tables have a pnmr column. FieldByName("pnmr") must give t.pnmr (99), not the NULL that
    // f.pnmr holds for the missing driver.
    q.SQL << "select t.pnmr, t.startnr, f.pnmr, f.name from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr"
          << "where t.startnr = :sustnum";
    // The parameter is written :sustnum in the SQL and SustNum here; the match ignores case.
    q.ParamByName("SustNum").setAsInteger(13);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("pnmr").AsInteger(), 99);
    // The NULL name of the unmatched join reads as "" and as 0, yet IsNull is true and Value is an
    // invalid QVariant.
    EXPECT_EQ(q.FieldByName("name").AsString(), "");
    EXPECT_EQ(q.FieldByName("name").AsInteger(), 0);
    EXPECT_TRUE(q.FieldByName("name").IsNull());
    EXPECT_FALSE(q.FieldByName("name").Value().isValid());
    // An unknown field name throws instead of giving an empty field.
    EXPECT_THROW(q.FieldByName("gibtsnicht"), EDatabaseError);
}

TEST_F(QueryTest, ParametersAreMatchedWithoutRegardToCaseAndMustBeSet) {
    TQuery q(folder.db());
    q.SQL << "select startnr from teilnehmer where klasse = :Kl_Filter and startnr > :kl_filter order by startnr";
    // With the value 1, the statement selects klasse 1 and startnr > 1, which are 12, 10 and 13,
    // giving three rows.
    q.ParamByName("kl_filter").setAsFloat(1);  // both spellings are one parameter
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    q.Close();
    q.SQL.clear();
    q.SQL << "select startnr from teilnehmer where startnr = :stnr";
    // Opening with :stnr unset throws instead of binding NULL.
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_THROW(q.ParamByName("nichtda"), EDatabaseError);
    // The name may carry its leading colon and any case, and the string "11" matches the numeric
    // column.
    q.ParamByName(":STNR").setAsString("11");
    q.Open();
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 11);
}

TEST_F(QueryTest, NavigationAndLocate) {
    TQuery q(folder.db());
    q.SQL << "select startnr, gesamt from teilnehmer order by startnr";
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    // After Last, the cursor stands on the final row, 13, and Eof is already true.
    q.Last();
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 13);
    EXPECT_TRUE(q.Eof());
    // Locate moves to the match and clears Eof. A failed Locate, as with 77 below, leaves the
    // cursor where it was.
    EXPECT_TRUE(q.Locate("startnr", 11));
    EXPECT_EQ(q.FieldByName("startnr").AsString(), "11");
    EXPECT_FALSE(q.Eof());
    EXPECT_FALSE(q.Locate("startnr", 77));
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 11);
    // The field name ignores case and a string is compared against the numeric column. The search
    // starts from the top, so it finds 10 even though the cursor stands on 11.
    EXPECT_TRUE(q.Locate("GESAMT", QString("60")));
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 10);
    q.First();
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 10);
}

TEST_F(QueryTest, EmptyResultReadsNullAndIsAtItsEnd) {
    TQuery q(folder.db());
    // An aggregate over no rows still yields one row: count gives 0, and max gives NULL, which
    // AsInteger reads as 0.
    q.SQL << "select count (*) as anzahl, max(startnr) as letzte from teilnehmer where klasse = 5";
    q.Open();
    EXPECT_EQ(q.FieldByName("anzahl").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("letzte").AsInteger(), 0);
    q.Close();
    q.SQL.clear();
    q.SQL << "select startnr from teilnehmer where klasse = 5";
    q.Open();
    EXPECT_TRUE(q.Eof());
    // A result with no rows is at Eof at once, and its fields read as empty instead of throwing.
    EXPECT_EQ(q.FieldByName("startnr").AsString(), "");
}

TEST_F(QueryTest, LiveEditIsWrittenWhenMovingOnAndAppendAddsARecord) {
    TQuery q(folder.db());
    // RequestLive must be set before Open for Edit to be allowed.
    q.RequestLive = true;
    q.SQL << "select * from fahrer.dbf";
    q.Open();
    q.Edit();
    q.FieldByName("clnr").setAsInteger(1);
    q.FieldByName("name").setAsString(QString::fromUtf8("Älpha"));
    EXPECT_EQ(column("select clnr from fahrer where pnmr = 1", "clnr"), "");  // not yet posted
    // Moving on with Next posts the pending edit, so both changed fields are in the file
    // afterwards.
    q.Next();
    EXPECT_EQ(column("select name, clnr from fahrer where pnmr = 1", "name"), QString::fromUtf8("Älpha"));
    EXPECT_EQ(column("select clnr from fahrer where pnmr = 1", "clnr"), "1");

    q.Append();
    q.FieldByName("pnmr").setAsInteger(4);
    q.FieldByName("name").setAsString("Delta");
    // After Post the cursor stands on the new record, and RecordCount includes it.
    q.Post();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.FieldByName("pnmr").AsInteger(), 4);
    EXPECT_EQ(column("select name from fahrer order by pnmr", "name"), QString::fromUtf8("Älpha|Beta|Gamma|Delta"));

    q.Edit();
    q.FieldByName("name").setAsString("Epsilon");
    q.Close();  // a pending edit is kept, not dropped
    EXPECT_EQ(column("select name from fahrer where pnmr = 4", "name"), "Epsilon");
}

TEST_F(QueryTest, LiveEditRoundsToTheFieldAndRejectsWhatDoesNotFit) {
    TQuery q(folder.db());
    q.RequestLive = true;
    q.SQL << "select startnr, gesamt from teilnehmer where startnr = 12";
    q.Open();
    q.Edit();
    // GESAMT is N(8,2), so the value is stored with two decimals and reads back as "61,01".
    q.FieldByName("gesamt").setAsFloat(61.005);
    q.Post();
    EXPECT_EQ(q.FieldByName("gesamt").AsString(), "61,01");  // read back as stored
    q.Edit();
    // 123456789.0 does not fit the eight characters of N(8,2), so Post throws. Cancel then drops
    // the edit and the file keeps 61,01.
    q.FieldByName("gesamt").setAsFloat(123456789.0);
    EXPECT_THROW(q.Post(), EDatabaseError);
    q.Cancel();
    EXPECT_EQ(column("select gesamt from teilnehmer where startnr = 12", "gesamt"), "61,01");
}

TEST_F(QueryTest, OnlyLiveSingleTableResultsCanBeEdited) {
    TQuery join(folder.db());
    join.RequestLive = true;
    join.SQL << "select t.startnr, f.name from teilnehmer t, fahrer f where f.pnmr = t.pnmr";
    join.Open();
    // A join cannot be edited even when live. A query opened without RequestLive rejects both Edit
    // and field setters.
    EXPECT_THROW(join.Edit(), EDatabaseError);
    TQuery plain(folder.db());
    plain.SQL << "select * from fahrer";
    plain.Open();
    EXPECT_THROW(plain.Edit(), EDatabaseError);
    EXPECT_THROW(plain.FieldByName("name").setAsString("x"), EDatabaseError);
}

// A query keeps its prepared statement while its text and mode stay: a
// line changed in place, or the same text asked for live, is a new one.
TEST_F(QueryTest, ATextChangedInPlaceOrAskedForLiveIsPreparedAnew) {
    TQuery q(folder.db());
    q.SQL << "select startnr from teilnehmer"
          << "where klasse = :kl";
    q.ParamByName("kl").setAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 11);
    // Changing a line in place must be noticed. The next Open closes the old result and runs the
    // new text: klasse 1 with startnr > 10 is 12 and 13, and in descending order 13 comes first.
    q.SQL[1] = "where klasse = :kl and startnr > 10 order by startnr desc";
    q.ParamByName("kl").setAsInteger(1);
    q.Open();  // open with another text: closed and run anew
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("startnr").AsInteger(), 13);
    EXPECT_THROW(q.Edit(), EDatabaseError);
    q.Close();
    // The same text asked for live is prepared anew, so Edit now works on the row for start number
    // 13 (pnmr 99).
    q.RequestLive = true;
    q.Open();
    q.Edit();
    q.FieldByName("startnr").setAsInteger(14);
    q.Post();
    q.Close();
    EXPECT_EQ(column("select startnr from teilnehmer where pnmr = 99", "startnr"), "14");
}

TEST_F(QueryTest, ChangesOfOtherProgramsAreSeenByTheNextStatement) {
    EXPECT_EQ(column("select gesamt from teilnehmer where startnr = 10", "gesamt"), "60");
    // The appended tuple follows the field order PNMR, STARTNR, KLASSE, GESAMT, ZEITGLEICH, giving
    // start number 14 in klasse 3.
    dbtest::python(folder.path(), R"(
t = dbf.Table('TEILNEHMER.dbf')
t.open(dbf.READ_WRITE)
for r in t:
    if r.startnr == 10:
        dbf.write(r, gesamt=59.5)
t.append((50, 14, 3, 1.0, 1.0))
t.close()
)");
    EXPECT_EQ(column("select gesamt from teilnehmer where startnr = 10", "gesamt"), "59,5");
    EXPECT_EQ(column("select startnr from teilnehmer where klasse = 3", "startnr"), "14");
}

TEST_F(QueryTest, ChangesByAnotherProcessWithinTheSameSecondAreSeen) {
    // The cache is warm; the child rewrites one record in place (same size)
    // right away, so only the bytes tell the difference.
    EXPECT_EQ(column("select pnmr from teilnehmer where startnr = 11", "pnmr"), "3");
    // The child opens its own connection on the same folder. _exit skips the parent's static
    // destructors and gtest's teardown in the child.
    pid_t child = fork();
    if (child == 0) {
        dbase::TDatabase other;
        other.OpenFolder(folder.path());
        dbtest::exec(other, "update teilnehmer set pnmr = 4 where startnr = 11");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that failed must not pass for a stale read, so a clean exit is required first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(column("select pnmr from teilnehmer where startnr = 11", "pnmr"), "4");
}

TEST_F(QueryTest, ATableCreatedAfterConnectingIsFound) {
    // Connecting first makes the table below appear after the connection already exists.
    folder.db();
    dbase::createTable(folder.path("Clubs.dbf"), {{"CLUBNUMMER", 'N', 4, 0}, {"CLUBNAME", 'C', 30, 0}});
    exec("insert into clubs.dbf (clubnummer, clubname) values (1, 'MSC')");
    EXPECT_EQ(column("select clubname from clubs where clubnummer = 1", "clubname"), "MSC");
    EXPECT_THROW(column("select * from nirgends.dbf", "x"), EDatabaseError);
}

TEST_F(QueryTest, StatementsOfTheProcedures) {
    // Representative statements as the procedures write them, trailing blanks included.
    auto& db = folder.db();
    TQuery q(db);
    // sustnum is set as a float but matches the integer 13. Only 13 has gesamt = 0, so exactly one
    // row is changed.
    q.SQL << "update teilnehmer SET gesamt = :ugesamt, zeitgleich = :fslauf WHERE (startnr = :sustnum and gesamt = 0)";
    q.ParamByName("ugesamt").setAsFloat(70.25);
    q.ParamByName("fslauf").setAsFloat(35.1);
    q.ParamByName("sustnum").setAsFloat(13);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    // The three rows at 60 plus the new 70.25 give a count of 4.
    EXPECT_EQ(column("select count (klasse) as anzahl from teilnehmer where gesamt > 0 and gesamt < 9998 ", "anzahl"),
              "4");
    // Descending by klasse gives klasse 2 with one row (11), then klasse 1 with three rows.
    EXPECT_EQ(column("select t.klasse, count (*) as anzahl from teilnehmer t group by t.klasse order by t.klasse desc",
                     "anzahl"),
              "1|3");
    exec("delete from teilnehmer");
    EXPECT_EQ(column("select * from teilnehmer ", "startnr"), "");
}

TEST_F(QueryTest, TheDbfSuffixInsideStringLiteralsIsLeftAlone) {
    // The table name fahrer.dbf is resolved, but the same text inside quotes is stored exactly as
    // written.
    exec("insert into fahrer.dbf (pnmr, name) values (9, 'fahrer.dbf')");
    EXPECT_EQ(column("select name from fahrer.dbf where name = 'fahrer.dbf'", "name"), "fahrer.dbf");
}

TEST_F(QueryTest, PostingARecordDeletedMeanwhileRaises) {
    TQuery q(folder.db());
    q.RequestLive = true;
    q.SQL << "select * from fahrer where pnmr = 2";
    q.Open();
    q.Edit();
    q.FieldByName("name").setAsString("Neu");
    exec("delete from fahrer where pnmr = 2");
    // The record was deleted by another statement, so Post throws and does not write it back,
    // leaving Alpha and Gamma.
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(column("select name from fahrer order by pnmr", "name"), "Alpha|Gamma");
}

namespace {

// One cursor walk: the moves after Open, then where the cursor stands.
struct CursorCase {
    int rows;           // the result holds start numbers 1..rows
    // Each letter is applied in turn after Open; other letters are ignored.
    const char* moves;  // F = First, N = Next, L = Last, in this order
    bool bof, eof;
    int current;  // start number of the current row, 0 for none
};

// For example, {1, "N", false, true, 1}: Next past the only row sets Eof and clears Bof, but that
// row stays current. {5, "NN"} stands on row 3 with neither flag set.
const CursorCase cursorCases[] = {
    {0, "", true, true, 0},    {0, "F", true, true, 0},   {0, "N", true, true, 0},    {0, "L", true, true, 0},
    {0, "LF", true, true, 0},  {1, "", true, false, 1},   {1, "F", true, false, 1},   {1, "N", false, true, 1},
    {1, "NN", false, true, 1}, {1, "L", false, true, 1},  {1, "LF", true, false, 1},  {1, "LN", false, true, 1},
    {2, "", true, false, 1},   {2, "N", false, false, 2}, {2, "NN", false, true, 2},  {2, "L", false, true, 2},
    {2, "LF", true, false, 1}, {5, "", true, false, 1},   {5, "NN", false, false, 3}, {5, "NNNNN", false, true, 5},
    {5, "L", false, true, 5},  {5, "LF", true, false, 1}, {5, "NNF", true, false, 1}, {5, "LN", false, true, 5},
};

}  // namespace

// Bof and Eof together mean "no row", and only then.
TEST(QueryCursor, BofAndEofAfterFirstNextAndLast) {
    for (const CursorCase& c : cursorCases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, moves \"" << c.moves << '"');
        // A fresh folder per case keeps rows from piling up across cases.
        Folder folder;
        dbase::createTable(folder.path("liste.dbf"), {{"STARTNR", 'N', 4, 0}});
        for (int i = 1; i <= c.rows; ++i)
            dbtest::exec(folder.db(), QString("insert into liste (startnr) values (%1)").arg(i));
        TQuery q(folder.db());
        q.SQL << "select startnr from liste order by startnr";
        q.Open();
        for (const char* m = c.moves; *m; ++m) {
            if (*m == 'F') q.First();
            if (*m == 'N') q.Next();
            if (*m == 'L') q.Last();
        }
        EXPECT_EQ(q.Bof(), c.bof);
        EXPECT_EQ(q.Eof(), c.eof);
        // With no rows, FieldByName still works and reads 0.
        EXPECT_EQ(q.FieldByName("startnr").AsInteger(), c.current);
    }
}

// Name lists read the way a German reader expects; equal stays byte-equal.
TEST(TextOrder, NamesSortTheGermanWayAndOnlyIdenticalTextsAreEqual) {
    Folder folder;
    dbase::createTable(folder.path("fahrer.dbf"), {{"PNMR", 'N', 5, 0}, {"NAME", 'C', 20, 0}});
    const QStringList names{"Weiß",   "Özdemir", "Zander", "Ähring", "adler",  "Müller",
                            "Muller", "Mahler",  "Weiss",  "Weis",   "Éclair", "müller"};
    for (int i = 0; i < names.size(); ++i)
        dbtest::exec(folder.db(),
                     QString("insert into fahrer (pnmr, name) values (%1, '%2')").arg(i + 1).arg(names[i]));
    // Umlauts and accents sort beside their base letter, and case does not split the order. Ties
    // keep a fixed order: Muller, Müller, müller and Weis, Weiss, Weiß.
    EXPECT_EQ(dbtest::column(folder.db(), "select name from fahrer order by name", "name"),
              "adler|Ähring|Éclair|Mahler|Muller|Müller|müller|Özdemir|Weis|Weiss|Weiß|Zander");
    EXPECT_EQ(dbtest::column(folder.db(), "select name from fahrer order by name desc", "name"),
              "Zander|Weiß|Weiss|Weis|Özdemir|müller|Müller|Muller|Mahler|Éclair|Ähring|adler");
    // Equality compares exact bytes: 'Weiss' finds pnmr 9 (the ninth name), while 'weiss' finds
    // nothing, and all 12 names stay distinct.
    EXPECT_EQ(dbtest::column(folder.db(), "select pnmr from fahrer where name = 'Weiss'", "pnmr"), "9");
    EXPECT_EQ(dbtest::column(folder.db(), "select pnmr from fahrer where name = 'weiss'", "pnmr"), "");
    EXPECT_EQ(dbtest::column(folder.db(), "select count(distinct name) as n from fahrer", "n"), "12");
}

// A statement that fails leaves the table to the next statement's look at
// the path: a file another program renamed over the table meanwhile is
// what the next statement reads (a failing insert has no cursor on the
// table, a failing update has one).
TEST_F(QueryTest, AfterAFailedWriteTheNextStatementReadsAFileRenamedOverTheTable) {
    EXPECT_EQ(column("select name from fahrer where pnmr = 2", "name"), "Beta");
    // 123456 does not fit PNMR N(5,0), so both statements throw, one before any cursor is on the
    // table and one with a cursor on it.
    const QStringList failing = {"insert into fahrer (pnmr, name) values (123456, 'X')",
                                 "update fahrer set pnmr = 123456 where pnmr = 2"};
    for (const QString& sql : failing) {
        EXPECT_THROW(exec(sql), EDatabaseError) << sql.toStdString();
        // Another program copies the table, names driver 2 after the statement's first word, and
        // renames the copy over fahrer.DBF.
        dbtest::python(folder.path(), QString(R"(
import os, shutil
shutil.copy('fahrer.DBF', 'neu.dbf')
t = dbf.Table('neu.dbf')
t.open(dbf.READ_WRITE)
for r in t:
    if r.pnmr == 2:
        dbf.write(r, name='%1')
t.close()
os.replace('neu.dbf', 'fahrer.DBF')
)")
                                          .arg(sql.section(' ', 0, 0)));
        // The next select must read that word, which shows it reads the new file.
        EXPECT_EQ(column("select name from fahrer where pnmr = 2", "name"), sql.section(' ', 0, 0))
            << sql.toStdString();
    }
}

// A query that goes leaves its prepared statement to the next query of the
// same text, which then knows nothing of the first one's parameters or rows.
TEST_F(QueryTest, AQueryGoneLeavesItsStatementToTheNextOfTheSameText) {
    const QString sql = "select startnr from teilnehmer where klasse = :kl order by startnr";
    // Counts the statements currently prepared on the connection's SQLite handle.
    const auto statements = [&] {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(folder.db().handle(), nullptr); s;
             s = sqlite3_next_stmt(folder.db().handle(), s))
            ++n;
        return n;
    };
    {
        TQuery first(folder.db());
        first.SQL << sql;
        first.ParamByName("kl").setAsInteger(1);
        first.Open();
        // The query is destroyed half-read at the end of this scope, with its parameter set.
        first.Next();  // left half-read
    }
    const int prepared = statements();
    TQuery next(folder.db());
    next.SQL << sql;
    // The reused statement does not keep the first query's value, so Open throws until the
    // parameter is set again.
    EXPECT_THROW(next.Open(), EDatabaseError);  // its parameter is not set
    next.ParamByName("kl").setAsInteger(2);
    next.Open();
    EXPECT_EQ(next.RecordCount(), 1);
    EXPECT_EQ(next.FieldByName("startnr").AsInteger(), 11);
    // The count is unchanged, so the second query reused the first query's statement instead of
    // preparing its own.
    EXPECT_EQ(statements(), prepared);
    // The table can be written while the statement waits for its next query.
    next.Close();
    // This update succeeds while the statement is kept for its next query, and reopening then
    // finds two rows in klasse 2.
    exec("update teilnehmer set klasse = 2 where startnr = 13");
    next.Open();
    EXPECT_EQ(next.RecordCount(), 2);
}
