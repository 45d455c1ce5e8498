#pragma once
// The texts of the team scoring: the lines of the window's lists and the
// lines of the team file, from the teams in ranking order.
#include "core/exportfile/exportvalues.h"
#include "output/teams/teamscore.h"

#include <QStringList>

namespace teams {

// A row of the work table manns.
struct Team {
    int clubnr = 0;
    QString mannam;
    std::array<TeamDriver, 3> drivers;
    double allpunk = 0;
    int starter = 0;
};

// "Klasse k \t<n> Starter" for every class (class 6 "keine Wertung" when
// not scored), a spacer and the day's total.
QStringList statisticsLines(const StarterCounts& starters, bool withClassSix);

// Starters per club: the first 15 characters of the team name, a tab, the
// number.
QStringList clubStarterLines(const std::vector<Team>& teams);

// The ranking: a line with running rank, name and sum, a line for each
// driver with points, and a spacer after each team.
QStringList rankingLines(const std::vector<Team>& teams);

// The team file: place, name, sum rounded to a whole number, then name and
// points of each driver ("-" for points of a missing driver); every field
// is followed by ";", and a ";" in a name is written as ",".
exportfile::SemicolonLines csvLines(const std::vector<Team>& teams);

}  // namespace teams
