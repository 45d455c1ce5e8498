/*
 * Checks the start-number proposals and the other questions asked of the participant table, on a
 * temporary event folder filled through numbered. Each test starts from an empty folder, so every
 * expected number follows only from the rows filled in that test. Numbers come back as text, but
 * the questions about taken numbers and entered drivers take and give integers.
 */
#include "entry/participant/startnumbers.h"
#include "tests/entry/participant/entrytables.h"

namespace {

using entrytest::EntryTables;
using participant::NewParticipant;

using StartNumbers = EntryTables;

TEST_F(StartNumbers, EmptyDayProposesOneForEveryClass) {
    // With no participants, the overall proposal and each class's proposal are "1".
    EXPECT_EQ(participant::naechsteStartnummer(*query), "1");
    for (int klasse = 1; klasse <= 6; ++klasse) EXPECT_EQ(participant::proposedClassStartNumber(*query, klasse), "1");
}

TEST_F(StartNumbers, EmptyClassGetsTheNextNumberOverAllClasses) {
    fill(numbered(1, 1, 12));
    // Class 2 has no rows, so it gets the highest start number over all classes plus one: 12 + 1 =
    // 13.
    EXPECT_EQ(participant::proposedClassStartNumber(*query, 2), "13");
}

TEST_F(StartNumbers, ClassProposalMayCollideWithAnotherClass) {
    fill(numbered(1, 1, 12));
    fill(numbered(2, 13, 20));
    // Class 1's highest number is 12, so it proposes 13, although class 2 already uses 13. Only
    // startNumberTaken shows the clash. The overall next number is 20 + 1 = 21.
    EXPECT_EQ(participant::proposedClassStartNumber(*query, 1), "13");
    EXPECT_TRUE(participant::startNumberTaken(*query, 13));
    EXPECT_FALSE(participant::startNumberTaken(*query, 21));
    EXPECT_EQ(participant::naechsteStartnummer(*query), "21");
}

TEST_F(StartNumbers, AlreadyEnteredDriverIsFoundWithHisStartNumber) {
    fill(numbered(3, 5, 6));
    // As the checks show, the participants written by numbered get driver number 1000 plus their
    // start number. Driver 1007 is not entered, so there is no start number.
    EXPECT_EQ(participant::enteredStartNumber(*query, 1006), 6);
    EXPECT_EQ(participant::enteredStartNumber(*query, 1007), std::nullopt);
}

TEST_F(StartNumbers, TrainingStartersCountOnlyInTheirClass) {
    auto rows = numbered(3, 1, 4);
    rows[0].training = 61.5;
    rows[2].training = 58.0;
    auto other = numbered(2, 5, 5);
    other[0].training = 50.0;
    fill(rows);
    fill(other);
    // Only class 3 rows with a training time count, which are rows 0 and 2. The class 2 driver's
    // time does not count, and the empty class 4 gives 0.
    EXPECT_EQ(participant::trainingStartedCount(*query, 3), 2);
    EXPECT_EQ(participant::trainingStartedCount(*query, 4), 0);
}

TEST_F(StartNumbers, NewParticipantHasEveryTimeAtZero) {
    // As the checks below read back, the fields are driver 77, start number 14, class 2 and mannum
    // 9.
    participant::enterParticipant(*query, NewParticipant{77, 14, 2, 9});
    const auto rows = folder->readTeilnehmer();
    ASSERT_EQ(rows.count(14), 1u);
    const mainfixture::DbfRow row = rows.at(14);
    EXPECT_EQ(row.value("pnmr").toDouble(), 77);
    EXPECT_EQ(row.value("klasse").toDouble(), 2);
    EXPECT_EQ(row.value("mannum").toDouble(), 9);
    const QStringList zeros = {"traing",   "training",   "straftr",   "lauf_1",   "straf1",     "zeit1",
                               "lauf_2",   "straf2",     "zeit2",     "geszeit",  "gesamt",     "t_start",
                               "t_ziel",   "t_numerg",   "lf1_start", "lf1_ziel", "lf1_numerg", "lf2_start",
                               "lf2_ziel", "lf2_numerg", "zeitgleich"};
    for (const QString& field : zeros)
        EXPECT_EQ(row.value(field).toDouble(), 0.0) << field.toStdString() << "=" << row.value(field).toStdString();
    for (const QString& field : zeros) EXPECT_NE(row.value(field), "None") << field.toStdString();
}

}  // namespace
