// Replacing every row of a table in one step, and the value check that
// refuses what a field cannot hold.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QJsonObject>
#include <csignal>

using dbase::EDatabaseError;
using dbase::EFieldValueError;
using dbtest::Folder;

namespace {

// Each test starts from a participants table that got rows 1 to 3, with pnmr and startnr both set
// to i, and then lost row 2 to a delete, so two rows remain visible.
class ReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dbtest::createParticipants(folder.path("teilnehmer.dbf"));
        for (int i = 1; i <= 3; ++i)
            dbtest::exec(folder.db(),
                         QString("insert into teilnehmer (pnmr, startnr, name) values (%1, %1, 'Alt %1')").arg(i));
        dbtest::exec(folder.db(), "delete from teilnehmer where pnmr = 2");
    }
    // Returns the name of every row as one string; the column helper joins values with '|', and a
    // null value becomes an empty entry, as the "7|8|" check below shows.
    QString names() { return dbtest::column(folder.db(), "select name from teilnehmer", "name"); }

    Folder folder;
};

}  // namespace

TEST_F(ReplaceTest, NewRowsReplaceTheOldOnesWithTheTablesOwnFields) {
    names();  // the connection has read the old rows
    // The table is named with a different case and the .dbf suffix, and field names are in mixed
    // case; all of these must resolve to the table's own fields. The second map sets only PNMR,
    // and the third map is empty, so it becomes a row with every field blank.
    dbase::replaceTableRows(folder.db(), "Teilnehmer.dbf",
                            {{{"pnmr", 7},
                              {"NAME", QString("Jörg Größ")},
                              {"Gesamt", 12.345},
                              {"aktiv", true},
                              {"datum", QDate(2024, 5, 1)}},
                             {{"PNMR", 8}},
                             {}});
    // Reads the file with an outside dBase reader rather than our connection, so what is checked
    // is what is actually on disk.
    QJsonArray rows = dbtest::readWithDbfread(folder.path("teilnehmer.dbf"));
    ASSERT_EQ(rows.size(), 3);
    QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first["PNMR"].toInt(), 7);
    EXPECT_EQ(first["NAME"].toString(), "Jörg Größ");
    // 12.345 comes back as 12.35 because the value is rounded to the two decimals the GESAMT field
    // holds.
    EXPECT_DOUBLE_EQ(first["GESAMT"].toDouble(), 12.35);
    EXPECT_TRUE(first["AKTIV"].toBool());
    EXPECT_EQ(first["DATUM"].toString(), "2024-05-01");
    EXPECT_EQ(rows[1].toObject()["PNMR"].toInt(), 8);
    // A field missing from a row's map is written blank, so NAME reads back empty.
    EXPECT_TRUE(rows[1].toObject()["NAME"].toString().isEmpty());
    // The row built from an empty map has a blank PNMR, which the reader reports as null.
    EXPECT_TRUE(rows[2].toObject()["PNMR"].isNull());
    // The header's count matches the file, and the connection sees the new rows.
    QByteArray bytes = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    // Bytes 8–9 and 10–11 of a dBase header are the little-endian header length and record length.
    // The file must hold exactly three records plus the one end-of-file byte, so the replace keeps
    // no record from the old rows.
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8,
              recordLength = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    EXPECT_EQ(bytes.size(), headerLength + 3 * recordLength + 1);
    // The third row's null pnmr shows up as the empty entry after the last '|'.
    EXPECT_EQ(dbtest::column(folder.db(), "select pnmr from teilnehmer", "pnmr"), "7|8|");
    dbtest::exec(folder.db(), "insert into teilnehmer (pnmr) values (9)");
    // The next insert gets record number 4, right after the three written rows, so the connection
    // has taken up the new record count and not the one it read before the replace.
    EXPECT_EQ(dbtest::column(folder.db(), "select _rowid_ as nr from teilnehmer where pnmr = 9", "nr"), "4");
}

// Each case is a value the field cannot hold: text longer than 20, characters outside the code
// page, a number wider than the field (123456 fails where 99999 passes), text that is no number,
// date or truth value, and an unknown field.
TEST_F(ReplaceTest, AValueThatDoesNotFitRaisesAndLeavesTheFileAsItWas) {
    struct Case {
        const char* field;
        QVariant value;
        const char* reason;
    } cases[] = {
        {"name", QString("Ein Name, der länger ist als zwanzig"), "fasst 20"},
        {"name", QString("Łukasz"), "Ł"},
        {"name", QString("Zeit ☃"), "☃"},
        {"pnmr", 123456, "zu breit"},
        {"gesamt", QString("schnell"), "keine Zahl"},
        {"datum", QString("31.02.2024"), "kein Datum"},
        {"aktiv", QString("vielleicht"), "kein Wahrheitswert"},
        {"kein_feld", 1, "kein Feld"},
    };
    // Snapshot of the file, taken so the test can prove that no failing case changed a byte.
    const QByteArray before = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        try {
            // The first row is valid and only the second is bad. The error must name row 2
            // (counted from 1), and the file must stay unchanged, so every row is checked before
            // anything is written.
            dbase::replaceTableRows(folder.db(), "teilnehmer", {{{"pnmr", 1}}, {{"pnmr", 2}, {c.field, c.value}}});
            ADD_FAILURE() << "no error";
        } catch (const EFieldValueError& e) {
            EXPECT_EQ(e.row(), 2);
            EXPECT_EQ(e.field().toLower(), QString(c.field));
            EXPECT_TRUE(e.message().contains("teilnehmer") && e.message().contains(c.reason, Qt::CaseInsensitive))
                << e.message().toStdString();
        }
        try {
            // The same check without a row reports row 0 and the same reason, so both paths share
            // one check.
            dbase::checkFieldValue(folder.db(), "teilnehmer", c.field, c.value);
            ADD_FAILURE() << "no error";
        } catch (const EFieldValueError& e) {
            EXPECT_EQ(e.row(), 0);
            EXPECT_TRUE(e.message().contains("teilnehmer") && e.message().contains(c.reason, Qt::CaseInsensitive))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf")), before);
    // No leftover file with the .qbnew suffix may stay beside the table after a refused replace.
    EXPECT_FALSE(QFile::exists(folder.path("teilnehmer.dbf.qbnew")));
    // What fits passes: full width, every code-page character, blanks.
    dbase::checkFieldValue(folder.db(), "teilnehmer", "NAME", QString("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—"));
    // 99999 is the widest value pnmr accepts.
    dbase::checkFieldValue(folder.db(), "teilnehmer", "pnmr", 99999);
    // A comma as the decimal separator is read as a number.
    dbase::checkFieldValue(folder.db(), "teilnehmer", "gesamt", QString("12,5"));
    // A null value passes for a date field, because it is stored blank.
    dbase::checkFieldValue(folder.db(), "teilnehmer", "datum", QVariant());
}

TEST_F(ReplaceTest, ATableHeldByAnotherProcessIsLeftAsItWas) {
    const QByteArray before = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    {
        // The child holds the table until the end of this block. Once the block ends, the replace
        // at the end of the test goes through.
        dbtest::HoldingChild child(folder.path(), false);
        try {
            // The refusal must come as an EDatabaseError whose message names the table and says
            // another program holds it.
            dbase::replaceTableRows(folder.db(), "teilnehmer", {{{"pnmr", 1}}});
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains("teilnehmer") && e.message().contains("anderen Programm"))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf")), before);
    // With the other process gone, the same replace succeeds and leaves a single row.
    dbase::replaceTableRows(folder.db(), "teilnehmer", {{{"pnmr", 1}}});
    EXPECT_EQ(dbtest::column(folder.db(), "select pnmr from teilnehmer", "pnmr"), "1");
}

TEST_F(ReplaceTest, AWriteThatFailsHalfWayLeavesTheTableAsItWas) {
    const QByteArray before = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    // The parent's connection is closed before the fork, so the child works only through the
    // connection it opens itself.
    folder.db().Close();
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The file system refuses to let any file grow past 4 KiB, as a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {
            4096, 4096
        };
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        setrlimit(RLIMIT_FSIZE, &limit);
        dbase::TDatabase db;
        db.OpenFolder(folder.path());
        // 200 rows are enough to push the new file past the 4 KiB limit partway through the write.
        std::vector<QVariantMap> rows(200, QVariantMap{{"pnmr", 5}, {"name", QString("Neu")}});
        // Stays "no error" if the replace unexpectedly succeeds, so the parent's check on the
        // message then fails.
        QByteArray message = "no error";
        try {
            dbase::replaceTableRows(db, "teilnehmer", rows);
        } catch (const EDatabaseError& e) {
            message = e.message().toUtf8();
        }
        (void)!write(pipeFd[1], message.constData(), message.size());
        // _exit ends the child without running exit handlers or the test framework's teardown in
        // the forked copy.
        _exit(0);
    }
    close(pipeFd[1]);
    char buf[1024];
    // One read of at most 1024 bytes. n can be -1 on failure, which is why it is clamped to 0
    // below.
    ssize_t n = read(pipeFd[0], buf, sizeof buf);
    close(pipeFd[0]);
    waitpid(pid, nullptr, 0);
    const QString message = QString::fromUtf8(buf, int(std::max<ssize_t>(n, 0)));
    EXPECT_TRUE(message.contains("teilnehmer") && message.contains("zu groß")) << message.toStdString();
    // Even though the write failed partway, the table must be byte for byte as before, and no side
    // file may be left over.
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf")), before);
    EXPECT_FALSE(QFile::exists(folder.path("teilnehmer.dbf.qbnew")));
}

// Inside a WriteBatch, each insert reaches the file at once. When the batch ends, whether commit()
// was called or not, the connection must be back in autocommit. The final "1|2" shows that the row
// from the batch left without commit is kept as well.
TEST(WriteBatch, WritesReachTheFileAtOnceAndTheEngineLeavesTheBatchOnCommitAndOnAnError) {
    dbtest::Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    auto& db = folder.db();
    for (bool commit : {true, false}) {
        {
            dbase::WriteBatch batch(db);
            dbtest::exec(db, QString("insert into teilnehmer (pnmr, name) values (%1, 'Neu')").arg(commit ? 1 : 2));
            // Another program sees the row before the batch ends.
            EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), commit ? 1 : 2);
            if (commit) batch.commit();
        }
        // A nonzero result means SQLite has no transaction open on the handle.
        EXPECT_TRUE(sqlite3_get_autocommit(db.handle())) << commit;
    }
    EXPECT_EQ(dbtest::column(db, "select pnmr from teilnehmer order by pnmr", "pnmr"), "1|2");
}
