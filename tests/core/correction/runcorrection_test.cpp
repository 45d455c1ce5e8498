// Correcting a stored run on the participants' table, read back as another
// dBase program reads it.

#include "core/correction/runcorrection.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using correction::CorrectedRun;
using mainfixture::Participant;

// 1 finished, 2 after run 1, 3 finished but out of the scoring, 4 after
// training only.
std::vector<Participant> raceDay() {
    // Participant 1: training 50, runs 70 and 65.5, total 135.5, and the lower run 65.5 as
    // tie-break. Participant 3 copies 1, including run 2 and the tie-break, but has run 1 62 and
    // total 9998. Participant 4 has training 48 plus penalty 2, giving traing 50.
    Participant finished{.startnr = 1, .name = "Berg", .vorname = "Anna"};
    finished.training = finished.traing = 50;
    finished.zeit1 = finished.lauf_1 = 70;
    finished.zeit2 = finished.lauf_2 = 65.5;
    finished.gesamt = 135.5;
    finished.zeitgleich = 65.5;
    Participant afterRun1{.startnr = 2, .name = "Dorn", .vorname = "Ben"};
    afterRun1.training = afterRun1.traing = 50;
    afterRun1.zeit1 = afterRun1.lauf_1 = 70;
    Participant outOfScoring = finished;
    outOfScoring.startnr = 3;
    outOfScoring.name = "Eck";
    outOfScoring.zeit1 = outOfScoring.lauf_1 = 62;
    outOfScoring.gesamt = 9998;
    Participant afterTraining{.startnr = 4, .name = "Fink", .vorname = "Clara"};
    afterTraining.training = 48;
    afterTraining.straftr = 2;
    afterTraining.traing = 50;
    return {finished, afterRun1, outOfScoring, afterTraining};
}

// name becomes the test's name; expected lists only the fields checked, and any other field is
// left uncompared.
struct CorrectionCase {
    const char* name;
    int startnr;
    CorrectedRun run;
    runlogic::RunEntry entered;
    std::map<QString, double> expected;  // fields read back afterwards
};

class CorrectRunTest : public ::testing::TestWithParam<CorrectionCase> {};

// Converts the text read back for one field of the row into a number.
double fieldOf(const mainfixture::DbfRow& row, const QString& field) { return row.value(field).toDouble(); }

// Each case starts from a fresh copy of raceDay in its own temporary folder, so no case sees
// another's writes.
TEST_P(CorrectRunTest, OverwritesTheRunAndWorksOutTheTotals) {
    const CorrectionCase& c = GetParam();
    QTemporaryDir dir;
    mainfixture::EventFolder folder(dir.path(), raceDay());
    dbase::TDatabase db;
    db.OpenFolder(folder.path());
    dbase::TQuery query(db);

    const correction::CorrectionOutcome outcome = correction::correctRun(query, c.startnr, c.run, c.entered);

    EXPECT_TRUE(outcome.found);
    // correctRun must close the query it used before returning.
    EXPECT_FALSE(query.Active());
    const mainfixture::DbfRow row = folder.readTeilnehmer().at(c.startnr);
    // A tolerance of 0.001 absorbs the rounding of the decimal fields in the file.
    for (const auto& [field, value] : c.expected) EXPECT_NEAR(fieldOf(row, field), value, 0.001) << field.toStdString();
}

// Builds an entered run whose result is time plus penalty, e.g. entry(60, 2) stores lauf_1 62.
runlogic::RunEntry entry(double time, double penalty) { return {time, penalty, time + penalty}; }

// Traced on participant 1: run 1 becomes 60 + 2 = 62, total 62 + 65.5 = 127.5, geszeit 60 + 65.5 =
// 125.5 (times without penalties), and the tie-break 62, the lower run. With run 1 at 75 the total
// is 140.5 and 65.5 stays the tie-break. A zero run clears the total but keeps the other time in
// geszeit. Correcting training leaves the total 135.5 unchanged.
INSTANTIATE_TEST_SUITE_P(
    Runs, CorrectRunTest,
    ::testing::Values(
        CorrectionCase{
            "Run1WithoutRun2ChangesOnlyRun1",
            2,
            CorrectedRun::Run1,
            entry(60, 2),
            {{"zeit1", 60}, {"straf1", 2}, {"lauf_1", 62}, {"gesamt", 0}, {"geszeit", 0}, {"zeitgleich", 0}}},
        CorrectionCase{"Run1BelowRun2BecomesTheTieBreak",
                       1,
                       CorrectedRun::Run1,
                       entry(60, 2),
                       {{"lauf_1", 62}, {"gesamt", 127.5}, {"geszeit", 125.5}, {"zeitgleich", 62}, {"lauf_2", 65.5}}},
        CorrectionCase{"Run1AboveRun2LeavesRun2TheTieBreak",
                       1,
                       CorrectedRun::Run1,
                       entry(75, 0),
                       {{"lauf_1", 75}, {"gesamt", 140.5}, {"geszeit", 140.5}, {"zeitgleich", 65.5}}},
        CorrectionCase{"Run1ToZeroWhileRun2ExistsClearsTheTotal",
                       1,
                       CorrectedRun::Run1,
                       entry(0, 0),
                       {{"zeit1", 0}, {"lauf_1", 0}, {"gesamt", 0}, {"geszeit", 65.5}, {"lauf_2", 65.5}}},
        CorrectionCase{"Run2ToZeroClearsTheTotal",
                       1,
                       CorrectedRun::Run2,
                       entry(0, 0),
                       {{"zeit2", 0}, {"lauf_2", 0}, {"gesamt", 0}, {"geszeit", 70}, {"zeitgleich", 0}}},
        CorrectionCase{
            "Run2OfAParticipantOutOfTheScoringGivesATotalAgain",
            3,
            CorrectedRun::Run2,
            entry(65, 1),
            {{"zeit2", 65}, {"straf2", 1}, {"lauf_2", 66}, {"gesamt", 128}, {"geszeit", 127}, {"zeitgleich", 62}}},
        CorrectionCase{"Run2BeforeRun1GivesNoTotal",
                       4,
                       CorrectedRun::Run2,
                       entry(65, 0),
                       {{"lauf_2", 65}, {"lauf_1", 0}, {"gesamt", 0}, {"geszeit", 65}}},
        CorrectionCase{"TrainingToZeroPutsHimBackOnTraining",
                       4,
                       CorrectedRun::Training,
                       entry(0, 0),
                       {{"training", 0}, {"straftr", 0}, {"traing", 0}, {"gesamt", 0}}},
        CorrectionCase{"TrainingOverwritesWhateverItHeld",
                       1,
                       CorrectedRun::Training,
                       entry(62.35, 2),
                       {{"training", 62.35}, {"straftr", 2}, {"traing", 64.35}, {"gesamt", 135.5}}}),
    [](const ::testing::TestParamInfo<CorrectionCase>& info) { return std::string(info.param.name); });

// Both a start number without a row (99) and 0 report not found, and the table reads back equal to
// before.
TEST(CorrectRun, AnUnknownStartNumberChangesNothing) {
    QTemporaryDir dir;
    mainfixture::EventFolder folder(dir.path(), raceDay());
    const auto before = folder.readTeilnehmer();
    dbase::TDatabase db;
    db.OpenFolder(folder.path());
    dbase::TQuery query(db);
    EXPECT_FALSE(correction::correctRun(query, 99, CorrectedRun::Run2, entry(60, 0)).found);
    EXPECT_FALSE(correction::correctRun(query, 0, CorrectedRun::Training, entry(60, 0)).found);
    EXPECT_EQ(folder.readTeilnehmer(), before);
}

// One mapping: the run corrected, the outcome (found and its second flag), and the sort field and
// list title expected.
struct ViewCase {
    CorrectedRun run;
    correction::CorrectionOutcome outcome;
    const char* sortField;
    const char* listTitle;
};

// Run 1 sorts by lauf_1, or by gesamt with the title "nach Lauf 2" when the outcome's second flag
// is set. Run 2 sorts by gesamt. Training and a not-found outcome give no sort field and no title.
TEST(ViewAfterCorrection, FollowsTheRunCorrected) {
    const ViewCase cases[] = {
        {CorrectedRun::Run1, {true, false}, "lauf_1", ""}, {CorrectedRun::Run1, {true, true}, "gesamt", "nach Lauf 2"},
        {CorrectedRun::Run2, {true, false}, "gesamt", ""}, {CorrectedRun::Training, {true, true}, "", ""},
        {CorrectedRun::Run2, {false, false}, "", ""},
    };
    for (const ViewCase& c : cases) {
        const correction::StandingsView view = correction::viewAfterCorrection(c.run, c.outcome);
        EXPECT_EQ(view.sortField, QString::fromLatin1(c.sortField));
        EXPECT_EQ(view.listTitle, QString::fromLatin1(c.listTitle));
    }
}

// The entry numbers 1, 2 and 3 map to Run1, Run2 and Training; 0 maps to no mode at all.
TEST(CorrectedRun, ModesOfTheCorrectionEntries) {
    EXPECT_EQ(correction::correctedRun(1), CorrectedRun::Run1);
    EXPECT_EQ(correction::correctedRun(2), CorrectedRun::Run2);
    EXPECT_EQ(correction::correctedRun(3), CorrectedRun::Training);
    EXPECT_EQ(correction::correctedRun(0), std::nullopt);
}

}  // namespace
