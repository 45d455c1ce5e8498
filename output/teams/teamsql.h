#pragma once
// The team scoring's statements on the event database: the starters per
// class, the clubs of the day, the rebuilt work table manns and the teams
// read back in ranking order.
#include "output/teams/teamlines.h"

namespace dbase {
class TQuery;
}

namespace teams {

// A club group of the day's participants; no number for participants whose
// driver names no known club.
struct ClubEntry {
    std::optional<int> clubnummer;
    QString clubname;
};

StarterCounts countStarters(dbase::TQuery& query);

std::vector<ClubEntry> clubsOfTheDay(dbase::TQuery& query);

// The participants of the scored classes in the day's ranking order.
std::vector<ParticipantRow> scoredParticipants(dbase::TQuery& query, bool withClassSix);

// Empties manns and inserts one row for every club of the list that scored
// points. A group without a club forms no team and is passed over.
void mannschaftenBerechnen(dbase::TQuery& query, const std::vector<ClubEntry>& clubs, const StarterCounts& starters,
                           bool withClassSix);

// The rows of manns, best sum first.
std::vector<Team> readTeams(dbase::TQuery& query);

// The club numbers of the day's participants, one group each.
QStringList clubNumbersOfTheDay(dbase::TQuery& query);

}  // namespace teams
