// The team computation on an event folder: starters per class, the clubs of
// the day and the rebuilt work table manns.
#include "output/teams/teamsql.h"
#include "tests/output/teams/teamfixture.h"

#include <QFile>

using namespace teams;
using teamtest::Participant;
using teamtest::twoClubs;

namespace {

// Each run of compute rebuilds manns from scratch, so a test may call it twice and compare; the
// later tests rely on this.
class TeamSql : public teamtest::TeamTest {
  protected:
    // Starters are counted first because mannschaftenBerechnen takes those counts together with
    // the clubs of the day; readTeams then reads back whatever the run wrote to manns.
    // withClassSix is passed straight through, and ClassSixCountsOnlyWhenScored shows that false
    // keeps class-6 drivers out of both the team slots and the starter count.
    std::vector<Team> compute(bool withClassSix = true) {
        const StarterCounts starters = countStarters(*query);
        mannschaftenBerechnen(*query, clubsOfTheDay(*query), starters, withClassSix);
        return readTeams(*query);
    }

    // A team always has three slots, and an empty one reads pnmr 0, so a club with two drivers
    // gives {a, b, 0}.
    static std::vector<int> driverNumbers(const Team& t) {
        return {t.drivers[0].pnmr, t.drivers[1].pnmr, t.drivers[2].pnmr};
    }
};

TEST_F(TeamSql, StartersAreCountedPerClassAndForTheDay) {
    std::vector<Participant> day = twoClubs();
    day.push_back({.startnr = 9, .klasse = 6, .name = "Sechs", .vorname = "Eva"});
    openDay(day);
    const StarterCounts counts = countStarters(*query);
    // twoClubs fills class 1 with three and class 2 with two; the added starter makes class 6 hold
    // one. Index 0 stays 0, and gesamt is the sum, 3 + 2 + 1 = 6.
    EXPECT_EQ(counts.perClass, (std::array<int, 7>{0, 3, 2, 0, 0, 0, 1}));
    EXPECT_EQ(counts.gesamt, 6);
}

TEST_F(TeamSql, TeamsAreTheBestThreeOfEachClubRankedBySum) {
    openDay(twoClubs());
    const std::vector<Team> teams = compute();
    ASSERT_EQ(teams.size(), 2u);

    // Club 2 comes first with only two drivers because teams are ranked by allpunk, here 6 + 4.33
    // = 10.33 against club 1's 9.67. Its drivers are in falling order of points, and the empty
    // third slot has 0 points and the name "-".
    EXPECT_EQ(teams[0].clubnr, 2);
    EXPECT_EQ(teams[0].mannam, "MSC 2");
    EXPECT_EQ(driverNumbers(teams[0]), (std::vector<int>{1004, 1002, 0}));
    EXPECT_DOUBLE_EQ(teams[0].drivers[0].points, 6);
    EXPECT_DOUBLE_EQ(teams[0].drivers[1].points, 4.33);
    EXPECT_EQ(teams[0].drivers[2].points, 0);
    EXPECT_EQ(teams[0].drivers[0].name, "Name4 Vor4");
    EXPECT_EQ(teams[0].drivers[2].name, "-");
    EXPECT_DOUBLE_EQ(teams[0].allpunk, 10.33);
    EXPECT_EQ(teams[0].starter, 2);

    EXPECT_EQ(teams[1].clubnr, 1);
    EXPECT_EQ(driverNumbers(teams[1]), (std::vector<int>{1001, 1003, 1005}));
    // A driver's name is written as surname, then first name.
    EXPECT_EQ(teams[1].drivers[1].name, "Name3 Vor3");
    EXPECT_DOUBLE_EQ(teams[1].allpunk, 9.67);
    EXPECT_EQ(teams[1].starter, 3);
}

TEST_F(TeamSql, EveryRunReplacesTheTeamsOfTheRunBefore) {
    openDay(twoClubs());
    compute();
    // Club 2's drivers move to club 1: club 2 has no team any more.
    run("update fahrer set clnr = 1");
    const std::vector<Team> teams = compute();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].clubnr, 1);
    // starter counts every starter of the club, all five here, not just the three who fill the
    // team.
    EXPECT_EQ(teams[0].starter, 5);
}

// Another program's club table holds a name longer than the team table
// takes: no team of the run is written, and the teams of the run before
// stay whole.
TEST_F(TeamSql, ARunThatCannotWriteEveryTeamLeavesTheTeamsOfTheRunBefore) {
    openDay(twoClubs());
    const std::vector<Team> before = compute();
    ASSERT_EQ(before.size(), 2u);
    // The database is closed so that the clubs file can be removed and created again with an
    // 80-character clubname; it is then reopened so the following queries see the new table.
    db.Close();
    const QString clubs = coredata::findTableFile(dir.path(), "clubs");
    ASSERT_TRUE(QFile::remove(clubs));
    dbase::createTable(clubs, {{"clubnummer", 'N', 6, 0}, {"clubname", 'C', 80, 0}, {"region", 'N', 4, 0}});
    db.OpenFolder(dir.path());
    run(QString("insert into clubs (clubnummer, clubname) values (1, 'MSC 1'), (2, '%1')").arg(QString(70, 'R')));
    // The 70-character name fits the clubs table but not the team table, so the run throws.
    EXPECT_THROW(compute(), dbase::EDatabaseError);
    // The two teams of the first run are still there with their names, so the run's writing to
    // manns is all or nothing.
    const std::vector<Team> after = readTeams(*query);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].mannam, before[0].mannam);
    EXPECT_EQ(after[1].mannam, before[1].mannam);
}

TEST_F(TeamSql, ParticipantsWithoutAKnownClubFormNoTeamAndStopNothing) {
    // One without a driver row, one whose club number names no club; both
    // finish ahead of everybody else in class 1.
    std::vector<Participant> day = twoClubs();
    // This starter has no driver row at all.
    day.push_back({.startnr = 7,
                   .klasse = 1,
                   .name = "Ohne",
                   .vorname = "Fahrer",
                   .withDriver = false,
                   .gesamt = 50,
                   .zeitgleich = 50});
    // This starter's club 99 is deleted at 211, so the club number points to no club.
    day.push_back({.startnr = 8,
                   .klasse = 1,
                   .name = "Fremd",
                   .vorname = "Club",
                   .clubnummer = 99,
                   .gesamt = 51,
                   .zeitgleich = 51});
    openDay(day);
    run("delete from clubs where clubnummer = 99");
    const std::vector<ClubEntry> clubs = clubsOfTheDay(*query);
    // The clubs of the day include an entry whose clubnummer tests false, yet the computation
    // below still succeeds.
    EXPECT_TRUE(std::any_of(clubs.begin(), clubs.end(), [](const ClubEntry& c) { return !c.clubnummer; }));

    const std::vector<Team> teams = compute();
    // Neither starter without a known club forms a team, yet both still count as entered in class
    // 1.
    ASSERT_EQ(teams.size(), 2u);
    // Class 1 has 5 entered; starter 1 is now third: (2 × 1000 / 5 + 100) / 100.
    EXPECT_EQ(teams[1].drivers[0].pnmr, 1001);
    EXPECT_DOUBLE_EQ(teams[1].drivers[0].points, 5);
}

TEST_F(TeamSql, AClubWhoseDriversHaveNoTotalYetHasNoTeam) {
    std::vector<Participant> day = twoClubs();
    // No gesamt or zeitgleich is given, so club 3 has a driver but no total, and therefore no
    // team.
    day.push_back({.startnr = 6, .klasse = 1, .name = "Noch", .vorname = "Nicht", .clubnummer = 3});
    openDay(day);
    const std::vector<Team> teams = compute();
    EXPECT_EQ(teams.size(), 2u);
    EXPECT_TRUE(std::none_of(teams.begin(), teams.end(), [](const Team& t) { return t.clubnr == 3; }));
}

TEST_F(TeamSql, ClassSixCountsOnlyWhenScored) {
    std::vector<Participant> day = twoClubs();
    // Start number 9 becomes driver 1009 (1000 plus the start number, as 1001 for starter 1 at
    // 218), and it fills club 2's empty third slot.
    day.push_back({.startnr = 9,
                   .klasse = 6,
                   .name = "Sechs",
                   .vorname = "Eva",
                   .clubnummer = 2,
                   .gesamt = 40,
                   .zeitgleich = 40});
    openDay(day);
    const std::vector<Team> with = compute(true);
    EXPECT_EQ(with[0].drivers[2].pnmr, 1009);
    EXPECT_EQ(with[0].starter, 3);
    // This second run replaces the first: without class 6, the slot drops back to 0 and starter
    // drops back to 2.
    const std::vector<Team> without = compute(false);
    EXPECT_EQ(without[0].drivers[2].pnmr, 0);
    EXPECT_EQ(without[0].starter, 2);
}

TEST_F(TeamSql, ClubNumbersOfTheDayOneGroupEach) {
    openDay(twoClubs());
    QStringList numbers = clubNumbersOfTheDay(*query);
    // The club numbers come back as strings in no promised order, so they are sorted before
    // comparing.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
}

}  // namespace
