// The statements of the scoring-state changes and deletions on fixture
// tables, read back as another dBase program reads them.

#include "core/correction/scoringchanges.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using mainfixture::Participant;

// mainfixture::finished fills in the runs. The tests below read its total as the sum of the runs
// and its tie-break as the lower run: 62 and 65.5 give 127.5 and 62.
Participant finished(int startnr, int klasse, double lauf1, double lauf2) {
    return mainfixture::finished(
        {.startnr = startnr, .klasse = klasse, .name = QString("Fahrer%1").arg(startnr), .vorname = "Vor"}, lauf1,
        lauf2);
}

class ScoringChangesTest : public ::testing::Test {
  protected:
    // The fixture holds four rows: participant 1 in class 1 with both runs, participant 2 after
    // run 1 only, and participants 3 and 5 in class 3. The database opens the folder only after
    // the folder is written.
    ScoringChangesTest() {
        Participant afterRun1{.startnr = 2, .name = "Dorn", .vorname = "Ben"};
        afterRun1.training = afterRun1.traing = 50;
        afterRun1.zeit1 = afterRun1.lauf_1 = 70;
        folder = std::make_unique<mainfixture::EventFolder>(
            dir.path(), std::vector<Participant>{finished(1, 1, 62, 65.5), afterRun1, finished(3, 3, 60, 61),
                                                 finished(5, 3, 64, 66)});
        db.OpenFolder(folder->path());
    }
    // Reads the table afresh through the other reader on each call, so the value seen is what the
    // statements wrote.
    double field(int startnr, const char* name) const {
        return folder->readTeilnehmer().at(startnr).value(name).toDouble();
    }

    // Members are built in declaration order: the directory before the folder written into it, and
    // db before the query bound to it.
    QTemporaryDir dir;
    std::unique_ptr<mainfixture::EventFolder> folder;
    dbase::TDatabase db;
    dbase::TQuery query{db};
};

// The codes are stored as 9998 and 9999.99. The tie-break of participant 1 and the other
// participants (3 keeps 60 + 61 = 121) are untouched.
TEST_F(ScoringChangesTest, TotalCodesReplaceTheTotalOfThatParticipantOnly) {
    EXPECT_TRUE(correction::setTotalCode(query, 1, correction::outOfScoring));
    EXPECT_TRUE(correction::setTotalCode(query, 2, correction::excluded));
    const auto rows = folder->readTeilnehmer();
    EXPECT_EQ(rows.at(1).value("gesamt"), "9998.0");
    EXPECT_EQ(rows.at(2).value("gesamt"), "9999.99");
    EXPECT_EQ(rows.at(1).value("zeitgleich"), "62.0");
    EXPECT_EQ(rows.at(3).value("gesamt"), "121.0");
    EXPECT_FALSE(query.Active());
}

// restoreTotal recomputes the total from the runs: participant 1 gets 62 + 65.5 = 127.5, while
// participant 2, without run 2, gets 0.
TEST_F(ScoringChangesTest, BackIntoTheScoringSumsBothRunsOrWaitsForRun2) {
    correction::setTotalCode(query, 1, correction::outOfScoring);
    correction::setTotalCode(query, 2, correction::excluded);
    EXPECT_TRUE(correction::restoreTotal(query, 1));
    EXPECT_TRUE(correction::restoreTotal(query, 2));
    EXPECT_DOUBLE_EQ(field(1, "gesamt"), 127.5);
    EXPECT_DOUBLE_EQ(field(1, "zeitgleich"), 62);
    EXPECT_DOUBLE_EQ(field(2, "gesamt"), 0);
}

// Every change reports false, or a count of 0, for a number without a row, and the table reads
// back unchanged.
TEST_F(ScoringChangesTest, AStartNumberWithoutRowChangesNothing) {
    const auto before = folder->readTeilnehmer();
    EXPECT_FALSE(correction::setTotalCode(query, 99, correction::outOfScoring));
    EXPECT_FALSE(correction::restoreTotal(query, 99));
    EXPECT_FALSE(correction::changeClass(query, 99, 2));
    EXPECT_EQ(correction::deleteParticipant(query, 99), 0);
    EXPECT_EQ(folder->readTeilnehmer(), before);
}

// Setting class 3 on participant 3, already in class 3, still returns true, so true means the row
// was found, not that a value changed.
TEST_F(ScoringChangesTest, ClassChangeMovesTheParticipantKeepingHisRuns) {
    EXPECT_TRUE(correction::changeClass(query, 1, 6));
    EXPECT_TRUE(correction::changeClass(query, 3, 3));
    EXPECT_DOUBLE_EQ(field(1, "klasse"), 6);
    EXPECT_DOUBLE_EQ(field(1, "gesamt"), 127.5);
    EXPECT_DOUBLE_EQ(field(3, "klasse"), 3);
}

// The count returned is the rows cleared: 2, for participants 3 and 5. Their class and tie-break
// stay, and class 1 keeps its total.
TEST_F(ScoringChangesTest, ClearingAClassZeroesItsTimesAndKeepsTheTieBreak) {
    EXPECT_EQ(correction::clearClassTimes(query, 3), 2);
    const auto rows = folder->readTeilnehmer();
    for (int startnr : {3, 5}) {
        for (const char* f :
             {"training", "straftr", "traing", "zeit1", "straf1", "lauf_1", "zeit2", "straf2", "lauf_2", "gesamt"})
            EXPECT_EQ(rows.at(startnr).value(f).toDouble(), 0) << startnr << f;
        EXPECT_NE(rows.at(startnr).value("zeitgleich").toDouble(), 0) << startnr;
        EXPECT_DOUBLE_EQ(rows.at(startnr).value("klasse").toDouble(), 3);
    }
    EXPECT_DOUBLE_EQ(rows.at(1).value("gesamt").toDouble(), 127.5);
}

// Each deletion here removes one row, while the fahrer table keeps all four drivers. Deleting
// everything afterwards removes the 2 rows left.
TEST_F(ScoringChangesTest, DeletionsRemoveRowsAndLeaveTheDrivers) {
    EXPECT_EQ(correction::deleteParticipant(query, 1), 1);
    EXPECT_EQ(correction::deleteStartNumber(query, 2), 1);
    auto rows = folder->readTeilnehmer();
    EXPECT_EQ(rows.count(1) + rows.count(2), 0u);
    EXPECT_EQ(rows.size(), 2u);
    query.SQL = QStringList{"select count (*) as anzahl from fahrer"};
    query.Open();
    EXPECT_EQ(query.FieldByName("anzahl").AsInteger(), 4);
    EXPECT_EQ(correction::deleteAllParticipants(query), 2);
    EXPECT_TRUE(folder->readTeilnehmer().empty());
}

// A second row for number 1, in class 2, is removed together with the first, so the count is 2.
TEST_F(ScoringChangesTest, DeletingAParticipantRemovesEveryRowOfHisNumber) {
    folder->add({finished(1, 2, 80, 81)});
    EXPECT_EQ(correction::deleteParticipant(query, 1), 2);
    EXPECT_EQ(folder->readTeilnehmer().count(1), 0u);
}

// The line breaks inside the texts are "\n\r" pairs, and the class and day questions end with a
// space.
TEST(ScoringQuestions, TextsAsTheOperatorReadsThem) {
    EXPECT_EQ(correction::deleteParticipantQuestion("Anna Berg"),
              QStringLiteral("Achtung!\n\rSie nehmen den Teilnehmer Anna Berg\n\raus der Tageswertung\n\r\n\r"
                             "Fahrer bleibt in der Fahrerdatenbank erhalten!"));
    EXPECT_EQ(correction::clearClassQuestion(3), QStringLiteral("Achtung! Sie löschen die Zeiten der Klasse 3 !! "));
    EXPECT_EQ(correction::deleteDayQuestion(), QStringLiteral("Achtung! Sie löschen die gesamte Tageswertung!! "));
}

}  // namespace
