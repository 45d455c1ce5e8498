#pragma once
// The team scoring as plain rules: points for a place in a class, the three
// best drivers of a club, and the numbers written in the lists and files.
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace teams {

// Participants entered per class (index 1..6) and on the whole day.
struct StarterCounts {
    std::array<int, 7> perClass{};
    int gesamt = 0;
};

// One participant of a scored class, in the order of the day's ranking
// (total, then the better run).
struct ParticipantRow {
    double gesamt = 0;
    int klasse = 0;
    int pnmr = 0;
    std::optional<int> clubnummer;  // none: the driver names no known club
    QString name = {};              // surname, blank, first name of his driver row
};

struct TeamDriver {
    int pnmr = 0;
    double points = 0;
    QString name = QStringLiteral("-");  // surname, blank, first name
};

// The best three drivers of one club and the club's participants.
struct ClubScore {
    std::array<TeamDriver, 3> best;
    int starter = 0;
    double sum() const { return best[0].points + best[1].points + best[2].points; }
};

// Points for rank r among n entered in the class, to hundredths with ties
// to even: 10 for the first of 10, 1 for the last of any class.
double teamPoints(int starters, int rank);

// Keeps the three best; equal points never displace an earlier driver.
void offerDriver(ClubScore& score, const TeamDriver& driver);

// Scores every club over the day's participants in one pass, by club
// number (a club with no starter in a scored class is not there). Classes
// 1 to 5 always count, class 6 only when asked. Every participant of a
// scored class counts as a starter of his club; only those with a total
// take a rank in their class and earn points (a participant still to drive
// would otherwise take the first ranks, as unfinished totals sort first).
std::map<int, ClubScore> scoreClubs(const std::vector<ParticipantRow>& rows, const StarterCounts& starters,
                                    bool withClassSix);

// Shortest text of a number with the decimal comma ("7,67", "10", "0").
QString pointsText(double value);

}  // namespace teams
