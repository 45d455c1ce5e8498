// A club's name and a driver's club, on a small event folder.
#include "entry/changes/clubchanges.h"
#include "tests/entry/changes/changetables.h"

namespace {

using changetest::participant;

class ClubChangeTest : public changetest::ChangeTables {
  protected:
    // Participants 1 and 2 are in club 1, participant 3 in club 2. The club texts "MSC 1" and "MSC
    // 2" and the driver numbers such as 1002 come from the fixture.
    ClubChangeTest() : ChangeTables({participant(1, 1, 0, 1), participant(2, 1, 0, 1), participant(3, 2, 0, 2)}) {}
};

TEST_F(ClubChangeTest, CorrectedNameIsStoredWithoutSurroundingBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"  MSC Süd ", "MSC Süd"}, {"MSC\tNord", "MSC\tNord"}, {"   ", ""}};
    // Every case overwrites the same club row, so each check sees only its own result.
    for (const auto& [typed, stored] : cases) {
        changes::correctClubName(query, 1, typed);
        EXPECT_EQ(rows("clubs", "clubname", "clubnummer = 1"), QStringList{stored}) << typed;
    }
}

TEST_F(ClubChangeTest, CorrectionChangesOnlyTheClubRow) {
    changes::correctClubName(query, 1, "MSC Süd");
    EXPECT_EQ(rows("clubs", "clubname", "clubnummer = 2"), QStringList{"MSC 2"});
    // The club text copied into fahrer is not touched by the correction.
    EXPECT_EQ(rows("fahrer", "club"), QStringList({"MSC 1", "MSC 1", "MSC 2"}));
}

TEST_F(ClubChangeTest, ClubLinesByNameWithTheirNumbers) {
    changes::correctClubName(query, 1, "Zander;Team");
    dbase::setSql(query, "insert into clubs (clubnummer, clubname, region) values (12345, 'Adler', 0)");
    dbase::execute(query);
    const std::vector<changes::ClubLine> lines = changes::clubLines(query);
    ASSERT_EQ(lines.size(), 3u);
    // Lines come sorted by name as "name; number", and a semicolon inside the name is kept as
    // typed.
    const std::pair<const char*, int> expected[] = {{"Adler; 12345", 12345}, {"MSC 2; 2", 2}, {"Zander;Team; 1", 1}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first);
        EXPECT_EQ(lines[i].clubnummer, expected[i].second);
    }
}

TEST(ChosenClubName, IsTheTextBeforeTheFirstSemicolon) {
    const std::pair<const char*, const char*> cases[] = {
        {"MSC 1; 3", "MSC 1"}, {"A;B; 12", "A"}, {"; 4", ""}, {"ohne Nummer", "ohne Nummer"}};
    for (const auto& [line, name] : cases) EXPECT_EQ(changes::chosenClubName(line), name) << line;
}

TEST_F(ClubChangeTest, AssignedClubChangesOnlyTheDriversClubNumber) {
    changes::assignClub(query, 1002, 2);
    // Only driver 1002's clnr changes. The club text in fahrer and the participants' mannum keep
    // their old values.
    EXPECT_EQ(rows("fahrer", "clnr"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(rows("fahrer", "club"), QStringList({"MSC 1", "MSC 1", "MSC 2"}));
    EXPECT_EQ(rows("teilnehmer", "mannum"), QStringList({"1", "1", "2"}));
}

}  // namespace
