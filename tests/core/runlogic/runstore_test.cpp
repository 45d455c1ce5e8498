// The statements that store a run, on a fixture event folder: what they
// write, and that a stored run is never written over.

#include "core/runlogic/runstore.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using mainfixture::Participant;
using runlogic::RunEntry;

// The event folder holds participant 7 with no results and participant 8, who has trained and
// driven run 1 (68 s + 2 penalty = 70).
class RunStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Participant fresh{.startnr = 7, .name = "Müller", .vorname = "Jörg"};
        Participant afterRun1{.startnr = 8,
                              .name = "Groß",
                              .vorname = "Anna",
                              .training = 50,
                              .traing = 50,
                              .zeit1 = 68,
                              .straf1 = 2,
                              .lauf_1 = 70};
        // The folder and its tables must exist before the database opens it.
        folder = std::make_unique<mainfixture::EventFolder>(dir.path(), std::vector{fresh, afterRun1});
        db.OpenFolder(dir.path());
    }
    // field values of one participant, read back through the layer
    double field(int startnr, const char* name) {
        // Closing the query before and after the read leaves it inactive, as the store functions
        // find and leave it; TrainingIsStoredOnceOnly checks that state.
        query.Close();
        query.SQL.clear();
        query.SQL << QString("select %1 from teilnehmer where startnr = %2").arg(name).arg(startnr);
        query.Open();
        const double value = query.FieldByName(name).AsFloat();
        query.Close();
        return value;
    }
    // dir is declared first, so it is created before and removed after the folder and the
    // database; query follows db because it takes a reference to it.
    QTemporaryDir dir;
    std::unique_ptr<mainfixture::EventFolder> folder;
    dbase::TDatabase db;
    dbase::TQuery query{db};
};

TEST_F(RunStoreTest, TrainingIsStoredOnceOnly) {
    // The return value is the number of rows changed: 1 for the first store, then 0 for a second
    // attempt, which keeps the stored 64.35.
    EXPECT_EQ(runlogic::storeTraining(query, 7, RunEntry{62.35, 2, 64.35}), 1);
    EXPECT_DOUBLE_EQ(field(7, "training"), 62.35);
    EXPECT_DOUBLE_EQ(field(7, "straftr"), 2);
    EXPECT_DOUBLE_EQ(field(7, "traing"), 64.35);
    EXPECT_EQ(runlogic::storeTraining(query, 7, RunEntry{50, 0, 50}), 0);
    EXPECT_DOUBLE_EQ(field(7, "traing"), 64.35);
    EXPECT_FALSE(query.Active());
}

TEST_F(RunStoreTest, Run1IsNeverWrittenOver) {
    // Participant 8 already has run 1 stored, so nothing is changed and the stored 70 stays.
    EXPECT_EQ(runlogic::storeRun1(query, 8, RunEntry{40, 0, 40}), 0);
    EXPECT_DOUBLE_EQ(field(8, "lauf_1"), 70);
    EXPECT_EQ(runlogic::storeRun1(query, 7, RunEntry{40, 1, 41}), 1);
    EXPECT_DOUBLE_EQ(field(7, "zeit1"), 40);
    EXPECT_DOUBLE_EQ(field(7, "straf1"), 1);
    EXPECT_DOUBLE_EQ(field(7, "lauf_1"), 41);
}

TEST_F(RunStoreTest, Run2WritesTotalAndBetterRunOnce) {
    // The total is run 1 + run 2 = 70 + 65.5 = 135.5, and zeitgleich takes the smaller of the two
    // results, 65.5.
    EXPECT_EQ(runlogic::storeRun2(query, 8, RunEntry{65.5, 0, 65.5}), 1);
    EXPECT_DOUBLE_EQ(field(8, "lauf_2"), 65.5);
    EXPECT_DOUBLE_EQ(field(8, "gesamt"), 135.5);
    EXPECT_DOUBLE_EQ(field(8, "zeitgleich"), 65.5);
    EXPECT_EQ(runlogic::storeRun2(query, 8, RunEntry{30, 0, 30}), 0);
    EXPECT_DOUBLE_EQ(field(8, "gesamt"), 135.5);
}

TEST_F(RunStoreTest, EqualRunsGiveTheRun2ResultAsTieBreak) {
    // With equal runs of 70, the total is 140 and zeitgleich is 70.
    EXPECT_EQ(runlogic::storeRun2(query, 8, RunEntry{68, 2, 70}), 1);
    EXPECT_DOUBLE_EQ(field(8, "gesamt"), 140);
    EXPECT_DOUBLE_EQ(field(8, "zeitgleich"), 70);
    EXPECT_DOUBLE_EQ(runlogic::betterRun(70, 65.5), 65.5);
    EXPECT_DOUBLE_EQ(runlogic::betterRun(60, 65.5), 60);
}

TEST_F(RunStoreTest, UnknownStartNumberChangesNothing) {
    // An unknown start number matches no row, so each store reports 0.
    EXPECT_EQ(runlogic::storeTraining(query, 99, RunEntry{50, 0, 50}), 0);
    EXPECT_EQ(runlogic::storeRun2(query, 99, RunEntry{50, 0, 50}), 0);
    EXPECT_FALSE(runlogic::participantExists(query, 99));
    EXPECT_TRUE(runlogic::participantExists(query, 7));
}

// The time is minutes × 60 + seconds, with empty minutes counting as 0, and the result is time +
// penalty: "1" and "02,35" give 62.35, plus 2 gives 64.35; "1,200" with 2,5 gives 3.7. Unreadable
// seconds, a lone comma for the minutes or an empty penalty give nullopt.
TEST(ReadRunEntry, MinutesSecondsAndPenalty) {
    struct Case {
        const char *minutes, *seconds, *penalty;
        std::optional<RunEntry> run;
    };
    const Case cases[] = {
        {"1", "02,35", "2", RunEntry{62.35, 2, 64.35}},
        {"", "45,00", "0", RunEntry{45, 0, 45}},
        {"0", "1,200", "2,5", RunEntry{1.2, 2.5, 3.7}},
        {"1", "Fehler!", "0", std::nullopt},
        {",", "12,00", "0", std::nullopt},
        {"1", "12,00", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<RunEntry> got = runlogic::readRunEntry(c.minutes, c.seconds, c.penalty);
        ASSERT_EQ(got.has_value(), c.run.has_value()) << c.seconds;
        if (!c.run) continue;
        EXPECT_DOUBLE_EQ(got->time, c.run->time);
        EXPECT_DOUBLE_EQ(got->penalty, c.run->penalty);
        EXPECT_DOUBLE_EQ(got->result, c.run->result);
    }
}

}  // namespace
