// Points per place, the three best of a club and the club's score over the
// day's participants.
#include "output/teams/teamscore.h"

#include <gtest/gtest.h>

using namespace teams;

namespace {

struct PointsCase {
    int starters;
    int rank;
    double points;
};

// The cases fit 1 + 10·(starters − rank)/starters rounded to hundredths. For 3 starters and rank 1
// that is 1 + 6.67 = 7.67; a lone starter gets 1.
TEST(TeamPoints, FirstToLastOfAClass) {
    const PointsCase cases[] = {
        {10, 1, 10.0},
        {10, 2, 9.0},
        {10, 10, 1.0},
        {3, 1, 7.67},
        {3, 2, 4.33},
        {3, 3, 1.0},
        {8, 1, 9.75},
        {1, 1, 1.0},
        {7, 1, 9.57},
        {6, 1, 9.33},
        // 62.5 goes to the even neighbour 62, not up to 63.
        {16, 15, 1.62},
        // 937.5 goes to 938.
        {16, 1, 10.38},
    };
    for (const PointsCase& c : cases)
        EXPECT_DOUBLE_EQ(teamPoints(c.starters, c.rank), c.points) << c.starters << " starters, rank " << c.rank;
}

// Zero starters give 0 points rather than a division by zero.
TEST(TeamPoints, AClassWithoutStartersGivesNothing) { EXPECT_EQ(teamPoints(0, 1), 0.0); }

struct OfferCase {
    const char* what;
    std::vector<std::pair<int, double>> offered;  // driver number, points
    std::array<int, 3> kept;                      // driver numbers, best first
};

TEST(BestThree, KeepsTheThreeBestInOrder) {
    const OfferCase cases[] = {
        {"one driver", {{1, 5}}, {1, 0, 0}},
        {"better ones push the others down", {{1, 2}, {2, 5}, {3, 9}}, {3, 2, 1}},
        {"a fourth better driver drops the third", {{1, 9}, {2, 8}, {3, 7}, {4, 7.5}}, {1, 2, 4}},
        {"a fourth weaker driver is not kept", {{1, 9}, {2, 8}, {3, 7}, {4, 6}}, {1, 2, 3}},
        {"equal points keep the earlier driver ahead", {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, {1, 2, 3}},
        {"equal to the best goes second", {{1, 9}, {2, 4}, {3, 9}}, {1, 3, 2}},
    };
    for (const OfferCase& c : cases) {
        ClubScore score;
        // Offers drivers one at a time, in the listed order; later equal points rank behind
        // earlier ones.
        for (const auto& [pnmr, points] : c.offered) offerDriver(score, {pnmr, points, "x"});
        // Unfilled slots hold driver number 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(score.best[i].pnmr, c.kept[i]) << c.what << ", place " << i + 1;
    }
}

TEST(BestThree, PointsAndNameMoveWithTheDriver) {
    ClubScore score;
    offerDriver(score, {1, 4.33, "Berg Ida"});
    offerDriver(score, {2, 7.67, "Adam Leo"});
    EXPECT_EQ(score.best[0].name, "Adam Leo");
    EXPECT_DOUBLE_EQ(score.best[0].points, 7.67);
    EXPECT_EQ(score.best[1].name, "Berg Ida");
    EXPECT_DOUBLE_EQ(score.best[1].points, 4.33);
    EXPECT_EQ(score.best[2].name, "-");
    // An unfilled slot shows "-" with 0 points.
    EXPECT_EQ(score.best[2].points, 0.0);
}

class ClubScoreTest : public ::testing::Test {
  protected:
    // Class 1: A 60, B 61, A 62; class 2: B 70, A 71 (already in ranking order).
    std::vector<ParticipantRow> rows{{60, 1, 1, 1}, {61, 1, 2, 2}, {62, 1, 3, 1}, {70, 2, 4, 2}, {71, 2, 5, 1}};
    StarterCounts starters;

    ClubScoreTest() {
        starters.perClass[1] = 3;
        starters.perClass[2] = 2;
    }

    static std::vector<int> drivers(const ClubScore& s) { return {s.best[0].pnmr, s.best[1].pnmr, s.best[2].pnmr}; }
    // One club of all scored at once; nothing for a club without starters.
    static ClubScore score(const std::vector<ParticipantRow>& rows, int club, const StarterCounts& starters,
                           bool withClassSix) {
        // Scores all clubs in one call. A club missing from the map gets a default score, with no
        // drivers and no starters.
        const std::map<int, ClubScore> all = scoreClubs(rows, starters, withClassSix);
        const auto found = all.find(club);
        return found == all.end() ? ClubScore{} : found->second;
    }
};

TEST_F(ClubScoreTest, EachClubTakesItsBestDriversOverAllClasses) {
    const ClubScore a = score(rows, 1, starters, true);
    EXPECT_EQ(drivers(a), (std::vector<int>{1, 3, 5}));
    // Club 1 gets rank 1 of 3 in class 1 (7.67), rank 3 of 3 (1) and rank 2 of 2 in class 2 (1).
    EXPECT_DOUBLE_EQ(a.sum(), 7.67 + 1 + 1);
    EXPECT_EQ(a.starter, 3);
    const ClubScore b = score(rows, 2, starters, true);
    EXPECT_EQ(drivers(b), (std::vector<int>{4, 2, 0}));
    // Club 2 gets rank 1 of 2 in class 2 (1 + 5 = 6) and rank 2 of 3 in class 1 (4.33).
    EXPECT_DOUBLE_EQ(b.sum(), 6 + 4.33);
    EXPECT_EQ(b.starter, 2);
}

TEST_F(ClubScoreTest, AParticipantStillToDriveTakesNoRankButCountsAsStarter) {
    // Without a total he sorts first; he must not push the finishers down.
    rows.insert(rows.begin(), {0, 1, 6, 2});
    starters.perClass[1] = 4;
    const ClubScore b = score(rows, 2, starters, true);
    EXPECT_EQ(drivers(b), (std::vector<int>{2, 4, 0}));
    // Rank 2 of 4 gives 1 + 10·2/4 = 6.
    EXPECT_DOUBLE_EQ(b.best[0].points, 6.0);  // rank 2 of 4, not 3
    EXPECT_EQ(b.starter, 3);
    // Rank 1 of 4 gives 1 + 10·3/4 = 8.5.
    EXPECT_DOUBLE_EQ(score(rows, 1, starters, true).best[0].points, 8.5);  // rank 1 of 4
}

TEST_F(ClubScoreTest, WithdrawnAndExcludedDriversEarnNothingButCountAsStarters) {
    // The rows with totals 9998 and 9999.99 take no rank but raise the class count to 5.
    rows.push_back({9998, 1, 7, 2});
    rows.push_back({9999.99, 1, 8, 2});
    starters.perClass[1] = 5;
    const ClubScore b = score(rows, 2, starters, true);
    EXPECT_EQ(drivers(b), (std::vector<int>{2, 4, 0}));
    // Rank 2 of 5 gives 1 + 10·3/5 = 7.
    EXPECT_DOUBLE_EQ(b.best[0].points, 7.0);  // rank 2 of 5
    EXPECT_EQ(b.starter, 4);
}

TEST_F(ClubScoreTest, ClassSixCountsOnlyWhenScored) {
    // Driver 8 is alone in class 6, so he earns 1 point there, which counts only when class six is
    // scored.
    rows.push_back({50, 6, 8, 2});
    starters.perClass[6] = 1;
    const ClubScore with = score(rows, 2, starters, true);
    EXPECT_EQ(drivers(with), (std::vector<int>{4, 2, 8}));
    EXPECT_EQ(with.starter, 3);
    const ClubScore without = score(rows, 2, starters, false);
    EXPECT_EQ(drivers(without), (std::vector<int>{4, 2, 0}));
    EXPECT_EQ(without.starter, 2);
}

TEST_F(ClubScoreTest, ParticipantsWithoutAClubStillTakeTheirRank) {
    // The club-less row with total 59 takes place 1 in class 1 and moves club 1's best to place 2.
    rows.insert(rows.begin(), {59, 1, 9, std::nullopt});
    starters.perClass[1] = 4;
    const ClubScore a = score(rows, 1, starters, true);
    EXPECT_DOUBLE_EQ(a.best[0].points, 6.0);  // rank 2 of 4
}

TEST_F(ClubScoreTest, AClubWithoutParticipantsScoresNothing) {
    const ClubScore none = score(rows, 77, starters, true);
    EXPECT_EQ(none.sum(), 0.0);
    EXPECT_EQ(none.starter, 0);
}

TEST(PointsText, ShortestWithDecimalComma) {
    // The float sum 7.67 + 1 + 1 must still print as "9,67".
    const std::pair<double, const char*> cases[] = {{7.67, "7,67"},         {10, "10"},      {0, "0"}, {1.5, "1,5"},
                                                    {7.67 + 1 + 1, "9,67"}, {21.67, "21,67"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(pointsText(value), text) << value;
}

}  // namespace
