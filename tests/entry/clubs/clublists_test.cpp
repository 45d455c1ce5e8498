// The club management window's lists and look-ups on real tables.
#include "entry/clubs/clublists.h"
#include "tests/entry/clubs/clubtables.h"

namespace {

using clubtest::ClubTables;

// Three clubs are inserted out of name order, one of them in small letters, so the listing has to
// do the sorting itself and ignore case.
class ClubLists : public ClubTables {
  protected:
    void SetUp() override {
        ClubTables::SetUp();
        addClub(4, "MSC Nord");
        addClub(2, "AMC Süd");
        addClub(7, "kart Team");
    }
};

TEST_F(ClubLists, ClubLinesAreOrderedByNameWithTheCurrentClubHighlighted) {
    // Club 4 is the third line by name, hence highlight index 2, and label3 puts "Fahrer des "
    // before its name.
    const clubs::ClubListView view = clubs::clubListView(*query, 4);
    // Names sort without regard to case.
    EXPECT_EQ(view.clubLines, QStringList({"\t2\tAMC Süd", "\t7\tkart Team", "\t4\tMSC Nord"}));
    EXPECT_EQ(view.highlight, 2);
    EXPECT_EQ(view.label1, "MSC Nord");
    EXPECT_EQ(view.label3, "Fahrer des MSC Nord");
}

TEST_F(ClubLists, UnknownCurrentClubHighlightsTheFirstLineAndKeepsTheHeadings) {
    // Number 99 is no club, so the first line is highlighted and both labels stay unset rather
    // than empty.
    const clubs::ClubListView view = clubs::clubListView(*query, 99);
    EXPECT_EQ(view.highlight, 0);
    EXPECT_FALSE(view.label1.has_value());
    EXPECT_FALSE(view.label3.has_value());
}

TEST_F(ClubLists, EmptyFieldsOfAClubAreShownAsZeroAndDash) {
    // A NULL club number is listed as 0 and a NULL club name as a dash.
    addClub(QVariant(), "Ohne Nummer");
    addClub(9, QVariant());
    const clubs::ClubListView view = clubs::clubListView(*query, 4);
    EXPECT_TRUE(view.clubLines.contains("\t0\tOhne Nummer"));
    EXPECT_TRUE(view.clubLines.contains("\t9\t-"));
    // A club without a number after the current one overwrites its heading.
    EXPECT_EQ(view.label1, "-");
    EXPECT_EQ(view.label3, "-");
}

// Uses the plain fixture, so the clubs table holds no rows at all.
TEST_F(ClubTables, EmptyClubTableGivesNoLinesAndNoFirstClub) {
    const clubs::ClubListView view = clubs::clubListView(*query, 0);
    EXPECT_TRUE(view.clubLines.isEmpty());
    EXPECT_FALSE(view.label1.has_value());
    EXPECT_FALSE(clubs::firstClubNumber(*query).has_value());
    EXPECT_TRUE(clubs::clubNames(*query).isEmpty());
}

TEST_F(ClubLists, DriversOfTheClubByNameWithAMissingFirstNameAsDash) {
    // Club 4's drivers come sorted by surname. Bauer's NULL first name shows as a dash and Lang's
    // NULL driver number as 0, while Adam of club 2 stays out.
    addDriver(12, "Zander", "Eva", 4);
    addDriver(11, "Bauer", QVariant(), 4);
    addDriver(13, "Adam", "Max", 2);
    addDriver(QVariant(), "Lang", "Tom", 4);
    EXPECT_EQ(clubs::driverLines(*query, 4), QStringList({"\t11\tBauer -", "\t0\tLang Tom", "\t12\tZander Eva"}));
    EXPECT_TRUE(clubs::driverLines(*query, 5).isEmpty());
}

TEST_F(ClubLists, FirstClubAndNamesFollowTheNameOrder) {
    // AMC Süd is first by name, so 2 is the first club number. An unknown number gives an empty
    // name rather than a missing value.
    EXPECT_EQ(clubs::firstClubNumber(*query), 2);
    EXPECT_EQ(clubs::clubNames(*query), QStringList({"AMC Süd", "kart Team", "MSC Nord"}));
    EXPECT_EQ(clubs::clubName(*query, 7), "kart Team");
    EXPECT_EQ(clubs::clubName(*query, 8), "");
}

TEST_F(ClubLists, LocateTakesTheFirstClubBeginningWithTheTextIgnoringCase) {
    // MSC Nordheim shares the start of MSC Nord. The full text finds 4 first, a longer prefix
    // finds 5, and "Nord" finds nothing because only the beginning of a name is compared.
    addClub(5, "MSC Nordheim");
    const struct {
        QString text;
        std::optional<int> number;
    } cases[] = {
        {"MSC Nord", 4}, {"msc nordh", 5},       {"KART", 7},
        {"amc süd", 2},  {"Nord", std::nullopt}, {"MSC Nordx", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(clubs::locateClub(*query, c.text), c.number) << c.text.toStdString();
}

// The first character is dropped, then digits, spaces, tabs, punctuation and non-ASCII letters
// such as ü vanish, so "\t4\t1. MSC-Nord" becomes MSCNord.
TEST(ClubLine, DisplayNameKeepsOnlyTheAsciiLettersAfterTheFirstCharacter) {
    const struct {
        QString line;
        QString name;
    } cases[] = {
        {"\t4\t1. MSC-Nord", "MSCNord"},
        {"\t12\tAMC Süd e.V.", "AMCSdeV"},
        {"X\tY", "Y"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(clubs::displayName(c.line), c.name) << c.line.toStdString();
}

// A line with fewer than two tabs gives an empty text, and tabs after the second one stay in the
// result.
TEST(ClubLine, LineTextIsEverythingAfterTheSecondTab) {
    EXPECT_EQ(clubs::lineText("\t12\tLang Tom"), "Lang Tom");
    EXPECT_EQ(clubs::lineText("\t12\tA\tB"), "A\tB");
    EXPECT_EQ(clubs::lineText("12"), "");
}

}  // namespace
