// Start number and class of one participant, on a small event folder.
#include "entry/changes/participantchanges.h"
#include "tests/entry/changes/changetables.h"

namespace {

using changes::StartNumberChange;
using changetest::participant;

TEST(WholeNumberOf, ReadsWhatTheFieldHolds) {
    // Leading blanks and leading zeros are accepted.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"  7", 7}, {"040", 40}, {"0", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(changes::wholeNumberOf(text), number) << text;
}

TEST(WholeNumberOf, RefusesTextThatIsNoWholeNumber) {
    // A trailing blank, an inner blank, a decimal comma and empty text are all refused. The
    // message quotes the text exactly as given.
    for (const char* text : {"", " ", "abc", "12a", "1 2", "4,5", "12 "}) {
        try {
            changes::wholeNumberOf(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& e) {
            // The message wraps the text in German quotation marks, so the expectation builds the
            // same string with arg.
            EXPECT_EQ(QString::fromStdString(e.what()), QString("„%1“ ist kein gültiger ganzzahliger Wert.").arg(text));
        }
    }
}

// Start numbers 11 and 12 are in class 1 and 13 in class 2. Only 12 carries times and a penalty,
// so the row test can check that they move with the new number.
std::vector<mainfixture::Participant> day() {
    mainfixture::Participant twelve = participant(12, 1);
    twelve.lauf_1 = 61.5;
    twelve.zeit1 = 59.5;
    twelve.straf1 = 2;
    return {participant(11, 1), twelve, participant(13, 2)};
}

class StartNumberChangeTest : public changetest::ChangeTables {
  protected:
    StartNumberChangeTest() : ChangeTables(day()) {}
    QStringList numbers() { return rows("teilnehmer", "startnr"); }
};

TEST_F(StartNumberChangeTest, OutcomeAndNumbersAfterwards) {
    struct Case {
        int oldNumber, pnmr, newNumber;
        StartNumberChange outcome;
        QStringList numbers;
    };
    // The cases run in order on the same folder, so every case before the last must leave 11, 12
    // and 13. The unchanged number and 13 from another class both count as taken, so numbers are
    // checked across classes. The old number must belong to the given pnmr.
    const Case cases[] = {
        {12, 1012, 12, StartNumberChange::Taken, {"11", "12", "13"}},        // the field left unchanged
        {12, 1012, 13, StartNumberChange::Taken, {"11", "12", "13"}},        // taken in another class
        {99, 1012, 50, StartNumberChange::OldNotFound, {"11", "12", "13"}},  // nobody has the old number
        {12, 1011, 50, StartNumberChange::OldNotFound, {"11", "12", "13"}},  // 12 is another driver's
        {12, 1012, 0, StartNumberChange::NotPositive, {"11", "12", "13"}},
        {12, 1012, -4, StartNumberChange::NotPositive, {"11", "12", "13"}},
        {12, 1012, 40, StartNumberChange::Changed, {"11", "40", "13"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(changes::changeStartNumber(query, c.oldNumber, c.pnmr, c.newNumber), c.outcome)
            << c.oldNumber << " -> " << c.newNumber;
        EXPECT_EQ(numbers(), c.numbers) << c.oldNumber << " -> " << c.newNumber;
    }
}

TEST_F(StartNumberChangeTest, TheRowKeepsItsDriverAndTimes) {
    changes::changeStartNumber(query, 12, 1012, 40);
    // The row is looked up under its new number 40, read from the table itself.
    const mainfixture::DbfRow row = folder.readTeilnehmer().at(40);
    EXPECT_EQ(row.value("pnmr").toDouble(), 1012);
    EXPECT_EQ(row.value("klasse").toDouble(), 1);
    EXPECT_EQ(row.value("lauf_1").toDouble(), 61.5);
    EXPECT_EQ(row.value("zeit1").toDouble(), 59.5);
    EXPECT_EQ(row.value("straf1").toDouble(), 2);
    // The statement leaves the shared query closed.
    EXPECT_FALSE(query.Active());
}

TEST_F(StartNumberChangeTest, TheSharedQueryStaysAsLiveAsItWas) {
    for (bool live : {true, false}) {
        // The first round renumbers 11 to 21. The second asks for 11 again, which is gone, so
        // RequestLive is also checked on a call that changes nothing.
        query.RequestLive = live;
        changes::changeStartNumber(query, 11, 1011, 20 + int(live));
        EXPECT_EQ(query.RequestLive, live);
    }
}

class ClassChangeTest : public changetest::ChangeTables {
  protected:
    // Class 2's numbers were cleared: two participants share the 0.
    ClassChangeTest() : ChangeTables({participant(5, 1), participant(0, 2, 2001), participant(0, 2, 2002)}) {}
    QStringList classes() { return rows("teilnehmer", "klasse"); }
};

TEST_F(ClassChangeTest, MovesOnlyTheParticipantOfStartAndDriverNumber) {
    struct Case {
        int klasse, startnr, pnmr;
        QStringList classes;
    };
    // The cases run in sequence. Case 2 moves only 2002 of the two zeros, and case 4 pairs start
    // number 5 with driver 2001, so nothing matches and nothing changes.
    const Case cases[] = {
        {4, 5, 1005, {"4", "2", "2"}},
        {3, 0, 2002, {"4", "2", "3"}},  // the other 0 stays in class 2
        {3, 0, 2002, {"4", "2", "3"}},  // his own class again changes nothing
        {1, 5, 2001, {"4", "2", "3"}},  // start and driver number of two participants
    };
    for (const Case& c : cases) {
        changes::changeClass(query, c.klasse, c.startnr, c.pnmr);
        EXPECT_EQ(classes(), c.classes) << c.klasse << " " << c.startnr << " " << c.pnmr;
    }
}

}  // namespace
