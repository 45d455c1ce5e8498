// pruefeExklusiv against a table held by another process, and the flags it
// leaves behind.

#include "core/data/exclusive.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace {

// Another instance of the program holding fahrer.dbf while it lives.
class OtherHolder {
  public:
    // Starts the helper named by QB_HOLD_TABLE on fahrer.dbf. It counts as ready only when its
    // first line within 10 s is "bereit", which it prints once the table is open. Callers must
    // check ready() themselves.
    OtherHolder(const QString& folder, const char* mode) {
        process_.start(QStringLiteral(QB_HOLD_TABLE), {folder, "fahrer.dbf", QString::fromLatin1(mode)});
        ready_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "bereit";
    }
    // Closing the helper's standard input ends its read loop, so it exits and lets go of the
    // table. It is killed if it has not exited after 10 s.
    ~OtherHolder() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
    }
    bool ready() const { return ready_; }

  private:
    QProcess process_;
    bool ready_ = false;
};

// The state this process puts its own table in before the check.
enum class Before { Closed, OpenShared, OpenExclusive };

struct ExclusiveCase {
    const char* name;
    // The mode passed to the helper, "shared" or "exclusive".
    const char* otherHolds;  // nullptr: nobody else has the table open
    Before before;
    bool raises;
};

class PruefeExklusivTest : public ::testing::TestWithParam<ExclusiveCase> {};

// The exclusive flag is set in every state, and the table is opened only when it is not Closed.
void bringInto(dbase::TTable& table, Before before) {
    table.setTableName("fahrer.dbf");
    table.setExclusive(before == Before::OpenExclusive);
    if (before != Before::Closed) table.Open();
}

}  // namespace

// The check must raise only while another process holds the table. Afterwards Active and Exclusive
// must equal what bringInto set, whether or not it raised.
TEST_P(PruefeExklusivTest, RaisesOnlyWhenHeldElsewhereAndRestoresTheFlags) {
    const ExclusiveCase& c = GetParam();
    QTemporaryDir dir;
    // The table is written before the helper starts, so the helper has a file to open.
    fixture::writeTable(dir.path(), coredata::fahrerLayout(), "[{'pnmr': 1, 'name': 'Lang'}]");
    std::unique_ptr<OtherHolder> other;
    if (c.otherHolds) {
        other = std::make_unique<OtherHolder>(dir.path(), c.otherHolds);
        ASSERT_TRUE(other->ready());
    }
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    dbase::TTable table(db);
    bringInto(table, c.before);

    if (c.raises)
        EXPECT_THROW(pruefeExklusiv(table), dbase::EDatabaseError);
    else
        EXPECT_NO_THROW(pruefeExklusiv(table));
    EXPECT_EQ(table.Active(), c.before != Before::Closed);
    EXPECT_EQ(table.Exclusive(), c.before == Before::OpenExclusive);
}

// A free table passes in all three states; one held elsewhere, shared or exclusively, raises.
INSTANTIATE_TEST_SUITE_P(Cases, PruefeExklusivTest,
                         ::testing::Values(ExclusiveCase{"FreeClosed", nullptr, Before::Closed, false},
                                           ExclusiveCase{"FreeOpenShared", nullptr, Before::OpenShared, false},
                                           ExclusiveCase{"FreeOpenExclusive", nullptr, Before::OpenExclusive, false},
                                           ExclusiveCase{"HeldSharedClosed", "shared", Before::Closed, true},
                                           ExclusiveCase{"HeldSharedOpenShared", "shared", Before::OpenShared, true},
                                           ExclusiveCase{"HeldExclusivelyClosed", "exclusive", Before::Closed, true}),
                         [](const ::testing::TestParamInfo<ExclusiveCase>& info) {
                             return std::string(info.param.name);
                         });

// The name here is upper case while the helper opened "fahrer.dbf", and the check still finds the
// conflict.
TEST(PruefeExklusiv, TableIsFreeAgainOnceTheOtherInstanceEnds) {
    QTemporaryDir dir;
    fixture::writeTable(dir.path(), coredata::fahrerLayout(), "[]");
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    dbase::TTable table(db);
    table.setTableName("FAHRER.dbf");
    {
        OtherHolder other(dir.path(), "shared");
        ASSERT_TRUE(other.ready());
        EXPECT_THROW(pruefeExklusiv(table), dbase::EDatabaseError);
    }
    // Leaving the block ends the helper, so the same table object now passes, and it stays closed.
    EXPECT_NO_THROW(pruefeExklusiv(table));
    EXPECT_FALSE(table.Active());
}
