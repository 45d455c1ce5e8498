/*
 * Turns the day's ranked participants into club scores. Each valid total earns points by its rank
 * in its class, and each club keeps its three best drivers. pointsText writes those numbers with
 * the decimal comma.
 */
#include "output/teams/teamscore.h"

#include "platform/text/decimalcomma.h"

#include <cmath>

namespace teams {

namespace {

constexpr double outOfScoring = 9998;

}  // namespace

double teamPoints(int starters, int rank) {
    if (starters <= 0) return 0;
    const int product = (starters - rank) * 1000;
    // Example: 3 entered, rank 2 gives (3-2)*1000 = 1000, /3 = 333.33, rounded 333, +100 = 433,
    // /100 = 4.33; rank n gives 0 + 100, so 1.
    return (std::nearbyint(product / double(starters)) + 100) / 100;
}

void offerDriver(ClubScore& score, const TeamDriver& driver) {
    auto& best = score.best;
    // Comparisons are strict and empty slots hold 0 points, so a driver with 0 points never enters
    // the three.
    if (driver.points > best[0].points) {
        best[2] = best[1];
        best[1] = best[0];
        best[0] = driver;
    } else if (driver.points > best[1].points) {
        best[2] = best[1];
        best[1] = driver;
    } else if (driver.points > best[2].points) {
        best[2] = driver;
    }
}

std::map<int, ClubScore> scoreClubs(const std::vector<ParticipantRow>& rows, const StarterCounts& starters,
                                    bool withClassSix) {
    const int lastClass = withClassSix ? 6 : 5;
    std::array<int, 7> ranks{};
    std::map<int, ClubScore> scores;
    for (const ParticipantRow& row : rows) {
        const int k = row.klasse;
        if (k < 1 || k > lastClass) continue;
        // A participant with no club still takes a rank below, so he moves later participants of
        // his class down, but he earns nothing.
        ClubScore* score = row.clubnummer ? &scores[*row.clubnummer] : nullptr;
        if (score) ++score->starter;
        // Only a valid total takes a rank and earns points: not one still
        // to be driven (0), taken out of the scoring (9998) or excluded
        // (9999.99), as the class result shows them.
        if (!(row.gesamt > 0 && row.gesamt < outOfScoring)) continue;
        ++ranks[k];
        if (score) offerDriver(*score, {row.pnmr, teamPoints(starters.perClass[k], ranks[k]), {}});
    }
    return scores;
}

QString pointsText(double value) {
    if (value == 0) return QStringLiteral("0");
    return decimalcomma::text(value);
}

}  // namespace teams
