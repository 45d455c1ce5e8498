// The lines of the team scoring window's lists and of the team file.
#include "output/teams/teamlines.h"

#include <gtest/gtest.h>

using namespace teams;

namespace {

// Drivers are numbered from 1 and allpunk is their sum. The starter count is set apart from the
// drivers and defaults to 3.
Team team(const QString& name, std::vector<std::pair<QString, double>> drivers, int starter = 3) {
    Team t;
    t.mannam = name;
    t.starter = starter;
    for (size_t i = 0; i < drivers.size(); ++i) {
        t.drivers[i] = {int(i + 1), drivers[i].second, drivers[i].first};
        t.allpunk += drivers[i].second;
    }
    return t;
}

// The second team has a single driver, one starter and a name longer than 15 characters.
const std::vector<Team> twoTeams{
    team("MSC Berg", {{"Adam Leo", 10}, {"Berg Ida", 7.67}, {"Cox Tim", 4}}),
    team("Kart-Club Talstadt e.V.", {{"Dorn Eva", 6}}, 1),
};

TEST(TeamLines, StatisticsPerClassWithAndWithoutClassSix) {
    StarterCounts counts;
    // Indexed by class number; slot 0 is unused, so class 1 has 4 starters and class 6 has 3.
    counts.perClass = {0, 4, 0, 7, 1, 2, 3};
    counts.gesamt = 17;
    const QStringList common{"Klasse 1 \t4 Starter", "Klasse 2 \t0 Starter", "Klasse 3 \t7 Starter",
                             "Klasse 4 \t1 Starter", "Klasse 5 \t2 Starter"};
    EXPECT_EQ(statisticsLines(counts, true),
              common + QStringList({"Klasse 6 \t3 Starter", " \t ", "Gesamt \t17 Starter"}));
    EXPECT_EQ(statisticsLines(counts, false),
              common + QStringList({"Klasse 6 \tkeine Wertung", " \t ", "Gesamt \t17 Starter"}));
}

TEST(TeamLines, ClubStartersCutTheNameTo15Characters) {
    // "Kart-Club Talstadt e.V." is cut to its first 15 characters.
    EXPECT_EQ(clubStarterLines(twoTeams), (QStringList{"MSC Berg\t3", "Kart-Club Talst\t1"}));
}

TEST(TeamLines, RankingShowsOnlyTheDriversAClubHas) {
    // 10 + 7.67 + 4 = 21.67, shown with a decimal comma. Each team is followed by an empty line,
    // and a one-driver team gets no filler lines.
    EXPECT_EQ(rankingLines(twoTeams), (QStringList{
                                          "1.\tMSC Berg\t\t21,67\t\t",
                                          "\tAdam Leo\t10\t\t",
                                          "\tBerg Ida\t7,67\t\t",
                                          "\tCox Tim\t4\t\t",
                                          "\t\t\t\t",
                                          "2.\tKart-Club Talstadt e.V.\t\t6\t\t",
                                          "\tDorn Eva\t6\t\t",
                                          "\t\t\t\t",
                                      }));
}

TEST(TeamLines, RanksRunOnForEqualSums) {
    const std::vector<Team> equal{team("A", {{"a", 5}}), team("B", {{"b", 5}})};
    const QStringList lines = rankingLines(equal);
    EXPECT_TRUE(lines[0].startsWith("1.\tA"));
    EXPECT_TRUE(lines[3].startsWith("2.\tB"));
}

TEST(TeamLines, FileLinesNumberThePlacesAndRoundTheSum) {
    // The sum 21.67 is written as 22. A missing driver becomes a "-;-" pair, and every line ends
    // with ";".
    EXPECT_EQ(csvLines(twoTeams).lines(), (QStringList{
                                              "1;MSC Berg;22;Adam Leo;10;Berg Ida;7,67;Cox Tim;4;",
                                              "2;Kart-Club Talstadt e.V.;6;Dorn Eva;6;-;-;-;-;",
                                          }));
    EXPECT_TRUE(csvLines({}).lines().isEmpty());
}

TEST(TeamLines, FileSumRoundsHalfToEven) {
    // 12.5 goes to 12 and 13.5 to 14, so halves go to the even neighbour.
    const std::pair<double, const char*> cases[] = {{12.5, ";12;"}, {13.5, ";14;"}, {9.49, ";9;"}, {9.67, ";10;"}};
    for (const auto& [sum, field] : cases)
        EXPECT_TRUE(csvLines({team("X", {{"x", sum}})}).lines()[0].contains(field)) << sum;
}

}  // namespace
