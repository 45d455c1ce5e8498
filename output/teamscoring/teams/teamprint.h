#pragma once
// The team ranking on one printed list, followed by the offer of the team
// file.
#include "output/teamscoring/teams/teamlines.h"
#include "platform/print/printer.h"

namespace dbase {
class TQuery;
}

namespace teams {

// Prints the teams on the page grid of the list prints; the print dialog
// has been confirmed and the job begun. Pages break like the class result
// list's (the page head repeated), so that a long ranking never runs into
// the footer.
void printTeamRanking(print::Printer& printer, const std::vector<Team>& teams);

}  // namespace teams

// Prints the ranking of manns (when the print dialog is confirmed), then,
// either way, offers to write it as the team file. The flag and the result
// are not used.
QString druckeMannschaftswertung(dbase::TQuery& query, const QString& flag);
