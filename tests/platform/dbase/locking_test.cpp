// Exclusive use, crash safety and the production-index flag.

#include "dbasetestutil.h"
#include "platform/dbase/tablefile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using dbase::EDatabaseError;
using dbase::TTable;
using dbtest::Folder;
using dbtest::HoldingChild;

namespace {

class LockingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbtest::createParticipants(folder.path("teilnehmer.dbf"));
        for (int i = 1; i <= 3; ++i) dbtest::exec(folder.db(), QString("insert into teilnehmer (pnmr, startnr) values (%1, %1)").arg(i));
    }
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
        HoldingChild child(folder.path(), true);
        EXPECT_THROW(table(false)->Open(), EDatabaseError);
        EXPECT_THROW(startnrs(), EDatabaseError);
    }
    EXPECT_EQ(startnrs(), "1|2|3");
}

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
    EXPECT_EQ(dbtest::column(folder.db(), "select _rowid_ as nr from teilnehmer", "nr"), "1|2");
}

TEST_F(LockingTest, ACrashBetweenRecordAndCountLeavesAReadableTable) {
    startnrs();  // warm the cache first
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

    EXPECT_EQ(startnrs(), "1|2|3");
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 3);
    dbtest::exec(folder.db(), "insert into teilnehmer (pnmr, startnr) values (5, 5)");
    EXPECT_EQ(startnrs(), "1|2|3|5");
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 4);
}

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
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf"))[28], 1);

    dbtest::exec(db, "insert into teilnehmer (pnmr) values (1)");
    dbtest::exec(db, "update manns set zeit = 2");
    EXPECT_EQ(dbtest::readBytes(folder.path("teilnehmer.dbf"))[28], 0);
    QByteArray manns = dbtest::readBytes(folder.path("manns.dbf"));
    EXPECT_EQ(manns[28], 0);
    EXPECT_EQ(manns[68 + 37], 0);
}
