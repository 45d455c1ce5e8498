// The class participant list: which rows it shows in which order, the marks
// on repeated start numbers, and the changes made from it.
#include "entry/participant/classlist.h"
#include "entry/participant/columnfit.h"
#include "tests/entry/participant/entrytables.h"

namespace {

using entrytest::EntryTables;
using mainfixture::Participant;
using participant::ClassListRow;

// A class-list participant with first name Max, in club 1 unless another club is given.
Participant entrant(int klasse, int startnr, const QString& name, int pnmr, int club = 1) {
    Participant p;
    p.klasse = klasse;
    p.startnr = startnr;
    p.name = name;
    p.vorname = QStringLiteral("Max");
    p.pnmr = pnmr;
    p.clubnummer = club;
    return p;
}

// Collects one text field from every row through a pointer to member, such as
// &ClassListRow::driver.
QStringList column(const std::vector<ClassListRow>& rows, QString ClassListRow::*field) {
    QStringList texts;
    for (const ClassListRow& r : rows) texts << r.*field;
    return texts;
}

// Class 2 holds Zander 9, Albers 7, Moser 5 and Berg 7, so 7 appears twice. Other in class 3 also
// holds 7, a number shared across classes.
class ClassList : public EntryTables {
  protected:
    void SetUp() override {
        EntryTables::SetUp();
        fill({entrant(2, 9, "Zander", 1, 3), entrant(2, 7, "Albers", 2, 2), entrant(2, 5, "Moser", 3, 1),
              entrant(2, 7, "Berg", 4, 4), entrant(3, 7, "Other", 5, 1)});
    }
    std::vector<ClassListRow> list(const QString& sortfeld) { return participant::classListRows(*query, 2, sortfeld); }
    // Start numbers and driver numbers of a class, in driver-number order.
    QStringList classRows(int klasse) {
        dbase::setSql(*query, "select startnr, pnmr from teilnehmer where klasse = :k order by pnmr");
        query->ParamByName("k").setAsInteger(klasse);
        query->Open();
        QStringList rows;
        for (; !query->Eof(); query->Next())
            rows << query->FieldByName("startnr").AsString() + "/" + query->FieldByName("pnmr").AsString();
        query->Close();
        return rows;
    }
};

// By start number, Albers precedes Berg on the shared 7. By club, the order follows the club
// numbers 1 to 4 of Moser, Albers, Zander and Berg. Club 1 reads "MSC 1".
TEST_F(ClassList, ListsTheClassInEachSortOrder) {
    struct Case {
        QString sortfeld;
        QStringList drivers;
    };
    const Case cases[] = {
        {"startnr", {"Moser Max", "Albers Max", "Berg Max", "Zander Max"}},
        {"name", {"Albers Max", "Berg Max", "Moser Max", "Zander Max"}},
        {"club", {"Moser Max", "Albers Max", "Zander Max", "Berg Max"}},
    };
    for (const Case& c : cases) {
        const std::vector<ClassListRow> rows = list(c.sortfeld);
        EXPECT_EQ(column(rows, &ClassListRow::driver), c.drivers) << c.sortfeld.toStdString();
    }
    const std::vector<ClassListRow> rows = list("startnr");
    EXPECT_EQ(column(rows, &ClassListRow::startnr), QStringList({"5", "7", "7", "9"}));
    EXPECT_EQ(rows.front().club, "MSC 1");
    EXPECT_EQ(rows.front().pnmr, 3);
}

// A sort field other than startnr, name or club is refused with invalid_argument, and class 2
// still has its four rows afterwards.
TEST_F(ClassList, SortFieldOutsideTheThreeIsRefused) {
    EXPECT_THROW(list("startnr; delete from teilnehmer"), std::invalid_argument);
    EXPECT_EQ(classRows(2).size(), 4);
}

TEST_F(ClassList, ParticipantWithoutDriverOrClubRowIsNotListed) {
    // Ghost is written without a driver row and is left out of the listing, which keeps four rows.
    Participant noDriver = entrant(2, 11, "Ghost", 6);
    noDriver.withDriver = false;
    fill({noDriver});
    EXPECT_EQ(list("startnr").size(), 4u);
}

TEST(ClassListMarks, RepeatedStartNumbersAreMarkedAgainstTheRowBefore) {
    struct Case {
        QStringList startnrs;
        QStringList marks;
        QString repeats;
    };
    const QString none = "   ", mark = "   !!";
    // A row is marked when its start number equals the row before it, so in 5, 7, 7, 9 only the
    // second 7 is flagged. A 0 is flagged wherever it stands, and each mark adds "N, " to repeats.
    const Case cases[] = {
        {{"5", "7", "7", "9"}, {none, none, mark, none}, "7, "},
        {{"0", "3"}, {mark, none}, "0, "},
        {{"0", "0", "0"}, {mark, mark, mark}, "0, 0, 0, "},
        {{"4", "7", "4"}, {none, none, none}, ""},  // not neighbours: the order decides
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<ClassListRow> rows;
        for (const QString& s : c.startnrs) rows.push_back({s, "Fahrer X", "MSC", 1});
        const participant::ClassListing listing = participant::buildClassListing(rows);
        EXPECT_EQ(listing.marks, c.marks) << c.startnrs.join(',').toStdString();
        EXPECT_EQ(listing.repeats, c.repeats) << c.startnrs.join(',').toStdString();
    }
    // The accumulated text, trailing comma included, goes into the message unchanged.
    EXPECT_EQ(participant::repeatedNumbersText("7, "), "Startnr. 7,  doppelt erfasst!");
}

TEST(ClassListLines, MarkingLineIsReadBack) {
    // The marking line joins start number, driver, club and driver number with tabs, and each part
    // reads back. A 70-character driver comes back cut to 60.
    const QString line = participant::markingLine({"12", "Müller Anna", "MSC Nord", 1042});
    EXPECT_EQ(line, "12\tMüller Anna\tMSC Nord\t1042");
    EXPECT_EQ(participant::startNumberFromLine(line), "12");
    EXPECT_EQ(participant::driverFromLine(line), "Müller Anna");
    EXPECT_EQ(participant::driverNumberFromLine(line), 1042);
    const QString longName = QString(70, 'x');
    EXPECT_EQ(participant::driverFromLine("3\t" + longName + "\tC\t1"), QString(60, 'x'));
}

// A repeated start number is normal after the class's numbers were
// cleared: deleting or moving one of them must not take the others along.
TEST_F(ClassList, DeleteAndMoveTouchOnlyTheChosenParticipant) {
    // Driver 4 (Berg, 7) is deleted by start number and driver number together, so Albers with 7
    // and Other in class 3 remain.
    participant::loescheTeilnehmer(*query, 7, 4);
    EXPECT_EQ(classRows(2), QStringList({"9/1", "7/2", "5/3"}));
    EXPECT_EQ(classRows(3), QStringList({"7/5"}));
    // Moves driver 2, start number 7, into class 3, where Other already holds 7, and both rows
    // stay.
    participant::moveToClass(*query, 3, 7, 2);
    EXPECT_EQ(classRows(2), QStringList({"9/1", "5/3"}));
    EXPECT_EQ(classRows(3), QStringList({"7/2", "7/5"}));
}

TEST_F(ClassList, ClearedClassHoldsStartNumberZeroOnly) {
    // Every class 2 row gets start number 0 while class 3 keeps its 7. The zeros do not stop
    // driver 2 from taking 31.
    participant::loescheStartnummernDerKlasse(*query, 2);
    EXPECT_EQ(classRows(2), QStringList({"0/1", "0/2", "0/3", "0/4"}));
    EXPECT_EQ(classRows(3), QStringList({"7/5"}));
    EXPECT_EQ(participant::setStartNumber(*query, 2, 31, 2), participant::StartNumberRefusal::None);
    EXPECT_EQ(classRows(2), QStringList({"0/1", "31/2", "0/3", "0/4"}));
}

// Times are stored by start number: the in-place edit gives no 0 and no
// number another participant of the day holds.
TEST_F(ClassList, InPlaceStartNumberIsRefusedAtZeroAndWhenGivenInTheDay) {
    using participant::StartNumberRefusal;
    // Class 2 as filled, listed by driver number.
    const QStringList before{"9/1", "7/2", "5/3", "7/4"};
    struct Case {
        int startnr, pnmr;
        StartNumberRefusal why;
        QStringList classTwo;
    };
    // 5 belongs to Moser in class 2 and 7 to Other in class 3, so both are refused and nothing
    // changes. Giving driver 1 his own 9 is accepted with no change, and the free 11 replaces his
    // 9.
    const Case cases[] = {
        {0, 1, StartNumberRefusal::NotPositive, before},
        {-2, 1, StartNumberRefusal::NotPositive, before},
        {5, 1, StartNumberRefusal::Taken, before},  // same class
        {7, 3, StartNumberRefusal::Taken, before},  // also in class 3
        {9, 1, StartNumberRefusal::None, before},   // Enter on his own number
        {11, 1, StartNumberRefusal::None, {"11/1", "7/2", "5/3", "7/4"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(participant::setStartNumber(*query, 2, c.startnr, c.pnmr), c.why) << c.startnr;
        EXPECT_EQ(classRows(2), c.classTwo) << c.startnr;
    }
    EXPECT_EQ(classRows(3), QStringList({"7/5"}));
    // The refusal texts are compared word for word.
    EXPECT_EQ(participant::startNumberRefusedText(StartNumberRefusal::Taken, "5"), "Starnummer 5 bereits vergeben!");
    EXPECT_EQ(participant::startNumberRefusedText(StartNumberRefusal::NotPositive, "0"),
              "Startnummer 0 ist nicht zulässig: nur Nummern ab 1.");
}

TEST(ColumnFit, WideTextsWidenTheirColumnAndTheGrid) {
    struct Case {
        std::vector<int> current, widest;
        std::vector<int> widths;
        int gridWidth;
        bool widens;
    };
    // Widest text 30 gives width 51 (30 plus 21), while widest 1, 2 or 0 leaves 64. The grid adds
    // 1 per column plus 16, so 721 + 1 + 171 + 1 + 16 = 910 passes 905 and widens the window,
    // while 721 + 1 + 166 + 1 + 16 = 905 does not.
    const Case cases[] = {
        {{64, 64}, {30, 1}, {51, 64}, 51 + 1 + 64 + 1 + 16, false},
        {{64, 64}, {2, 0}, {64, 64}, 64 + 1 + 64 + 1 + 16, false},  // at the minimum: kept
        {{64, 64}, {700, 150}, {721, 171}, 721 + 1 + 171 + 1 + 16, true},
        {{64, 64}, {700, 145}, {721, 166}, 905, false},  // exactly 905 does not widen
    };
    for (const Case& c : cases) {
        const participant::ColumnFit fit = participant::fitColumns(c.current, c.widest, 2);
        EXPECT_EQ(fit.widths, c.widths);
        EXPECT_EQ(fit.gridWidth, c.gridWidth);
        EXPECT_EQ(fit.widensWindow, c.widens);
    }
}

}  // namespace
