/*
 * Prints the team ranking from manns on the list page grid. A bold page head is repeated on every
 * page, each team gets one row with its place, name, sum and three drivers, and a closing line
 * gives the team count above the footer rule. The print dialog and the job come from the
 * list-print helpers. The question about the team file and the file's lines are offered alongside.
 */
#include "output/teamscoring/teams/teamprint.h"

#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/teamscoring/teams/teamsql.h"

using namespace printlayout;

namespace {

const QString listTitle = QStringLiteral("Mannschaftswertung");
const int rowsPerPageLimit = 47;  // 48 rows a page, as on the class result list

const char* const fileQuestion =
    "Wollen Sie zusätzlich eine csv-Datei mit den \n\rWertungsdaten erstellen??? \n\r\n\rDiese Daten können Sie "
    "in externen Programmen \n\rverwenden: z.B. Word Serienbrief u.a.";

void teamPageHead(print::Printer& printer) {
    printPageHeader(printer, listTitle);
    printer.setFont(fontName, listFontSize, print::bold);
    const auto head = [&](int column, const QString& text) { printer.textOut(columnX(column), pub_ypos, text); };
    head(0, "Pl.");
    head(1, "Mannschaft ");
    head(2, "Punkte");
    // The driver heads sit on every second column, which leaves room for each name with its
    // points.
    head(3, "1. Fahrer");
    head(5, "2. Fahrer");
    head(7, "3. Fahrer");
    nextLines(2);
}

QString driverText(const teams::TeamDriver& driver) {
    // The name is cut to 15 characters and followed by the points in parentheses, for instance
    // "(4,33)".
    return driver.name.left(15) + " (" + teams::pointsText(driver.points) + ")";
}

void printTeamRow(print::Printer& printer, int rank, const teams::Team& team) {
    printer.setFontStyle(print::bold);
    printer.textOut(columnX(0), pub_ypos, QString::number(rank) + ".");
    printer.setFontSize(9);
    printer.textOut(columnX(1), pub_ypos, team.mannam.left(16));
    printer.textOut(columnX(2), pub_ypos, teams::pointsText(team.allpunk));
    printer.setFont(fontName, listFontSize, print::normal);
    const auto& d = team.drivers;
    printer.textOut(columnX(3), pub_ypos, driverText(d[0]));
    // A team can have fewer than three scoring drivers; an empty slot has 0 points and prints "-".
    printer.textOut(columnX(5), pub_ypos, d[1].points == 0 ? QStringLiteral("-") : driverText(d[1]));
    printer.textOut(columnX(7), pub_ypos, d[2].points == 0 ? QStringLiteral("-") : driverText(d[2]));
}

void printClosing(print::Printer& printer, int teamCount) {
    nextLines();
    printer.setFontStyle(print::bold);
    printer.textOut(columnX(0), pub_ypos, QString::number(teamCount) + " Mannschaften gewertet. ");
    nextLines();
    printer.setFontStyle(print::normal);
    printer.setPenWidth(footerRulePen);
    printer.moveTo(columnX(0), footerRuleY());
    printer.lineTo(printer.pageWidth(), footerRuleY());
}

}  // namespace

namespace teams {

void printTeamRanking(print::Printer& printer, const std::vector<Team>& teams) {
    startFirstPage(printer, teamPageHead);
    int rank = 0;
    for (const Team& team : teams) {
        // Breaks when the row limit is reached, and also when the page has no room left for one
        // more line.
        if (pageFull(rowsPerPageLimit)) breakPage(printer, teamPageHead);
        breakPageUnlessRoom(printer, teamPageHead, 1);
        // Places follow list order, so equal sums still get different places.
        printTeamRow(printer, ++rank, team);
        finishRow(true);
    }
    // One line down, then the closing line.
    breakPageUnlessRoom(printer, teamPageHead, 2);
    printClosing(printer, int(teams.size()));
    endListPrint(printer);
}

}  // namespace teams

namespace teams {

void printTeamList(dbase::TQuery& query) {
    print::Printer& printer = print::printer();
    offerPdfFile(printer, listTitle);
    // Nothing is printed when startListPrint returns false; manns is read only once the job has
    // begun.
    if (startListPrint(printer, teamResultColumns, listTitle, listTitle)) {
        const print::JobGuard guard(printer);
        printTeamRanking(printer, readTeams(query));
    }
}

// The text holds \n\r breaks and non-ASCII letters, hence the UTF-8 conversion.
QString teamFileQuestion() { return QString::fromUtf8(fileQuestion); }

// Reads manns again, best sum first, so the file holds the teams in the printed order.
exportfile::SemicolonLines teamFileLines(dbase::TQuery& query) { return csvLines(readTeams(query)); }

}  // namespace teams
