// Exclusive use, crash safety and the production-index flag.

#include "dbasetestutil.h"
#include "platform/dbase/tablefile.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>

using dbase::EDatabaseError;
using dbase::TTable;
using dbtest::Folder;
using dbtest::HoldingChild;

namespace {

// Every test starts from teilnehmer holding start numbers 1, 2 and 3 in that order.
class LockingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dbtest::createParticipants(folder.path("teilnehmer.dbf"));
        for (int i = 1; i <= 3; ++i)
            dbtest::exec(folder.db(), QString("insert into teilnehmer (pnmr, startnr) values (%1, %1)").arg(i));
    }
    // The handle is returned unopened. The upper-case name is the one error messages must repeat.
    std::unique_ptr<TTable> table(bool exclusive) {
        auto t = std::make_unique<TTable>(folder.db());
        t->setTableName("teilnehmer.DBF");
        t->setExclusive(exclusive);
        return t;
    }
    QString startnrs() { return dbtest::column(folder.db(), "select startnr from teilnehmer", "startnr"); }

    Folder folder;
};

}  // namespace

// A shared handle of the same connection is enough to refuse an exclusive open. The failed open
// leaves the table inactive, and once the shared handle closes the same object opens.
TEST_F(LockingTest, ExclusiveOpenFailsWhileAnotherHandleHoldsTheTable) {
    auto shared = table(false);
    shared->Open();
    auto exclusive = table(true);
    try {
        exclusive->Open();
        FAIL() << "exclusive open succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("teilnehmer.DBF")) << e.message().toStdString();
    }
    EXPECT_FALSE(exclusive->Active());
    shared->Close();
    exclusive->Open();
    EXPECT_TRUE(exclusive->Active());
}

// The other process holds the table only while child is in scope.
TEST_F(LockingTest, ExclusiveOpenFailsWhileAnotherProcessHoldsTheTable) {
    {
        HoldingChild child(folder.path(), false);
        EXPECT_THROW(table(true)->Open(), EDatabaseError);
        EXPECT_EQ(startnrs(), "1|2|3");  // reading beside it is fine
    }
    auto t = table(true);
    t->Open();
    EXPECT_TRUE(t->Active());
}

TEST_F(LockingTest, AnExclusiveHolderKeepsStatementsAndOtherOpensOut) {
    folder.db().Close();  // while connected, no other instance gets the table exclusively
    {
        // With true the child holds the table exclusively. Shared opens, stores and plain selects
        // are all refused until the block ends.
        HoldingChild child(folder.path(), true);
        EXPECT_THROW(table(false)->Open(), EDatabaseError);
        try {
            dbtest::exec(folder.db(), "update teilnehmer set startnr = 9 where pnmr = 1");  // a store
            ADD_FAILURE() << "the store went through";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains("teilnehmer") && e.message().contains("exklusiv geöffnet"))
                << e.message().toStdString();
        }
        EXPECT_THROW(startnrs(), EDatabaseError);
    }
    EXPECT_EQ(startnrs(), "1|2|3");
}

// Exclusive and the table name can be set only while closed, Pack refuses a shared handle, and
// opening fahrer.dbf, which was never created here, throws.
TEST_F(LockingTest, ExclusiveAndTableNameChangeOnlyWhileClosedAndPackNeedsExclusive) {
    auto t = table(false);
    t->Open();
    EXPECT_THROW(t->setExclusive(true), EDatabaseError);
    EXPECT_THROW(t->setTableName("fahrer.dbf"), EDatabaseError);
    EXPECT_THROW(t->Pack(), EDatabaseError);
    t->Close();
    auto missing = std::make_unique<TTable>(folder.db());
    missing->setTableName("fahrer.dbf");
    EXPECT_THROW(missing->Open(), EDatabaseError);
}

TEST_F(LockingTest, PackKeepsTheTableExclusiveAndDropsDeletedRecords) {
    dbtest::exec(folder.db(), "delete from teilnehmer where startnr = 2");
    auto t = table(true);
    t->Open();
    t->Pack();
    EXPECT_THROW(table(false)->Open(), EDatabaseError);  // still ours after the rename
    t->Close();
    EXPECT_EQ(startnrs(), "1|3");
    // Pack renumbers: the surviving rows now have record numbers 1 and 2.
    EXPECT_EQ(dbtest::column(folder.db(), "select _rowid_ as nr from teilnehmer", "nr"), "1|2");
}

TEST_F(LockingTest, ACrashBetweenRecordAndCountLeavesAReadableTable) {
    startnrs();  // warm the cache first
    // The forked child appends through its own connection. The hook ends it with status 0 right
    // after the record is written; reaching _exit(1) would mean the hook never ran.
    pid_t child = fork();
    if (child == 0) {
        dbase::testing::afterRecordAppended = [] { _exit(0); };
        dbase::TDatabase db;
        db.OpenFolder(folder.path());
        dbtest::exec(db, "insert into teilnehmer (pnmr, startnr) values (4, 4)");
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Both our reader and dbfread still see three rows after the crash.
    EXPECT_EQ(startnrs(), "1|2|3");
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 3);
    // The next start drops the half-appended record: count and size agree.
    const qsizetype crashed = dbtest::readBytes(folder.path("teilnehmer.dbf")).size();
    folder.reconnect();
    const QByteArray repaired = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    // Bytes 10 and 11 hold the record length little-endian, and 8 and 9 the header length used
    // below.
    const int recordLength = quint8(repaired[10]) | quint8(repaired[11]) << 8;
    EXPECT_EQ(repaired.size(), crashed - recordLength);
    // The repaired file is header, three records and the end mark 0x1A.
    EXPECT_EQ(repaired.size(), (quint8(repaired[8]) | quint8(repaired[9]) << 8) + 3 * recordLength + 1);
    EXPECT_EQ(repaired.back(), 0x1A);
    EXPECT_EQ(startnrs(), "1|2|3");
    dbtest::exec(folder.db(), "insert into teilnehmer (pnmr, startnr) values (5, 5)");
    EXPECT_EQ(startnrs(), "1|2|3|5");
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 4);
}

TEST_F(LockingTest, AnAppendAnotherProgramHoldsUpIsRefusedInAMomentAndTheNextOneGoesThrough) {
    startnrs();
    // ready tells the parent the child is inside its append; release lets the child finish.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    // Another instance that stops half-way through its append, with the
    // append lock held, until it is released (after five seconds at the latest).
    pid_t child = fork();
    if (child == 0) {
        dbase::testing::afterRecordAppended = [&] {
            char c = 1;
            (void)!write(ready[1], &c, 1);
            pollfd waiting{release[0], POLLIN, 0};
            poll(&waiting, 1, 5000);
        };
        dbase::TDatabase db;
        db.OpenFolder(folder.path());
        dbtest::exec(db, "insert into teilnehmer (pnmr, startnr) values (4, 4)");
        _exit(0);
    }
    char c = 0;
    // The blocking read waits until the child holds the append lock.
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    QElapsedTimer clock;
    clock.start();
    try {
        dbtest::exec(folder.db(), "insert into teilnehmer (pnmr, startnr) values (5, 5)");
        ADD_FAILURE() << "the append went through while another program held the table";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("Ein anderes Programm hält die Tabelle „teilnehmer.dbf“")))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("SQL")) << e.message().toStdString();
    }
    // The refusal must come within 2.5 seconds, long before the child's own five-second wait could
    // end it.
    EXPECT_LT(clock.elapsed(), 2500);
    // Neither the held-up row 4 nor the refused row 5 is visible yet.
    EXPECT_EQ(startnrs(), "1|2|3");

    (void)!write(release[1], &c, 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Once the child has finished its row 4, the retried insert of 5 goes through after it.
    dbtest::exec(folder.db(), "insert into teilnehmer (pnmr, startnr) values (5, 5)");
    EXPECT_EQ(startnrs(), "1|2|3|4|5");
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 5);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// Byte 28 is set on both files, and on the level-7 file the first field's flag too.
TEST(ProductionIndex, TheFlagIsClearedBeforeTheFirstWriteAndKeptByReading) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    dbtest::writeLevel7(folder.path("manns.dbf"), {{1, "Eins", 1}});
    for (const char* file : {"teilnehmer.dbf", "manns.dbf"}) {
        QByteArray b = dbtest::readBytes(folder.path(file));
        b[28] = 1;
        if (b[0] == 0x04) b[68 + 37] = 1;  // the level-7 field's own index flag
        dbtest::writeBytes(folder.path(file), b);
    }
    auto& db = folder.db();
    dbtest::column(db, "select * from teilnehmer", "pnmr");
    dbtest::column(db, "select * from manns", "nr");
    // Reading both tables leaves the flag set.
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf"))[28], 1);

    dbtest::exec(db, "insert into teilnehmer (pnmr) values (1)");
    dbtest::exec(db, "update manns set zeit = 2");
    // The first write of each table clears the header flag, and on level 7 the field's flag as
    // well.
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf"))[28], 0);
    QByteArray manns = dbtest::readBytes(folder.path("manns.dbf"));
    EXPECT_EQ(manns[28], 0);
    EXPECT_EQ(manns[68 + 37], 0);
}

TEST_F(LockingTest, AnotherConnectedInstanceKeepsExclusiveUsePackAndReplaceOut) {
    {
        auto t = table(true);
        t->Open();  // this connection's own shared lock steps aside
        t->Close();
    }
    // other stays connected without running a statement; its lock alone must keep exclusive use
    // out.
    dbase::TDatabase other;
    other.OpenFolder(folder.path());  // connected, no statement running
    try {
        table(true)->Open();
        ADD_FAILURE() << "exclusive open succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("teilnehmer.DBF") && e.message().contains("anderen Programm"))
            << e.message().toStdString();
    }
    // replaceTableRows is refused as well and leaves the rows unchanged.
    EXPECT_THROW(dbase::replaceTableRows(folder.db(), "teilnehmer", {}), EDatabaseError);
    EXPECT_EQ(startnrs(), "1|2|3");
    // Shared writers are not blocked by each other.
    dbtest::exec(other, "update teilnehmer set startnr = 20 where pnmr = 2");  // both still write
    EXPECT_EQ(startnrs(), "1|20|3");
    other.Close();
    auto t = table(true);
    t->Open();
    t->Pack();
    t->Close();
    EXPECT_EQ(startnrs(), "1|20|3");
    // Once the pack is done the other instance's lock is back in place.
    other.OpenFolder(folder.path());
    EXPECT_THROW(table(true)->Open(), EDatabaseError);
}

namespace {

// A live query on teilnehmer with the row of the start number in edit mode
// and one field changed, not yet posted.
std::unique_ptr<dbase::TQuery> pendingEdit(dbase::TDatabase& db, int startnr) {
    // RequestLive makes the result editable. The query stays open in edit mode on the located row,
    // with gesamt changed but not posted.
    auto q = std::make_unique<dbase::TQuery>(db);
    q->RequestLive = true;
    q->SQL << "select * from teilnehmer";
    q->Open();
    EXPECT_TRUE(q->Locate("startnr", startnr));
    q->Edit();
    q->FieldByName("gesamt").setAsFloat(47.11);
    return q;
}

}  // namespace

TEST_F(LockingTest, ALiveEditWritesNothingWhenItsRecordChangedUnderIt) {
    // Another dBase program that knows nothing of our locks changes the
    // record, or packs the table so that its number names another record.
    const char* otherPrograms[] = {
        "with t[1] as r:\n    r.name = 'Fremd'\n",
        "dbf.delete(t[0])\nt.pack()\n",
    };
    for (const char* change : otherPrograms) {
        SCOPED_TRACE(change);
        // The table is emptied and packed so the three rows get record numbers 1 to 3 again on
        // each pass.
        dbtest::exec(folder.db(), "delete from teilnehmer");
        auto t = table(true);
        t->Open();
        t->Pack();
        t->Close();
        for (int i = 1; i <= 3; ++i)
            dbtest::exec(folder.db(),
                         QString("insert into teilnehmer (pnmr, startnr, name) values (%1, %1, 'Name %1')").arg(i));
        auto q = pendingEdit(folder.db(), 2);
        dbtest::python(folder.path(),
                       QString("t = dbf.Table('teilnehmer.dbf')\nt.open(dbf.READ_WRITE)\n") + change + "t.close()\n");
        // before is taken after the other program's change, so the comparison shows that Post
        // wrote nothing.
        const QByteArray before = dbtest::readBytes(folder.path("teilnehmer.dbf"));
        try {
            q->Post();
            ADD_FAILURE() << "the edit was written";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains("teilnehmer") && e.message().contains("geändert"))
                << e.message().toStdString();
        }
        EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf")), before);
        // Cancel leaves edit mode so the query can be dropped.
        q->Cancel();
    }
    // An edit of a record nobody else touched is written.
    pendingEdit(folder.db(), 3)->Post();
    // The posted 47.11 reads back with a decimal comma.
    EXPECT_EQ(dbtest::column(folder.db(), "select gesamt from teilnehmer where startnr = 3", "gesamt"), "47,11");
}
