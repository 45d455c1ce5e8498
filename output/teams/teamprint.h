#pragma once
// The team ranking on one printed list, and the team file the window offers
// after it.
#include "output/teams/teamlines.h"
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

// Prints the ranking of manns when the print dialog is confirmed.
void printTeamList(dbase::TQuery& query);
// The question after the print whether the team file is wanted too.
QString teamFileQuestion();
// The lines of the team file, from manns.
exportfile::SemicolonLines teamFileLines(dbase::TQuery& query);

}  // namespace teams
