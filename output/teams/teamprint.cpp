/*
 * Prints the team ranking as a paged list with the shared list layout: a page head with the title
 * and column heads, one row per team, and a closing line with the team count above a rule.
 * printTeamList offers a PDF file, opens the list job, and reads and prints the teams only when
 * startListPrint agrees, under a JobGuard for the printer. teamFileLines reads the same teams from
 * the query for the file, and teamFileQuestion supplies the question that offers it.
 */
#include "output/teams/teamprint.h"

#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/teams/teamsql.h"

using namespace printlayout;

namespace {

const QString listTitle = QStringLiteral("Mannschaftswertung");
// A new page starts once pageFull reports this many rows.
const int rowsPerPageLimit = 47;  // 48 rows a page, as on the class result list

const char* const fileQuestion =
    "Wollen Sie zusätzlich eine csv-Datei mit den \n\rWertungsdaten erstellen??? \n\r\n\rDiese Daten können Sie "
    "in externen Programmen \n\rverwenden: z.B. Word Serienbrief u.a.";

void teamPageHead(print::Printer& printer) {
    printPageHeader(printer, listTitle);
    printer.setFont(fontName, listFontSize, print::bold);
    // Heads span column ranges; the third driver spans columns 7 to 11.
    const auto head = [&](int column, int end, const QString& text) { columnText(printer, column, end, text); };
    head(0, 1, "Pl.");
    head(1, 2, "Mannschaft ");
    head(2, 3, "Punkte");
    head(3, 5, "1. Fahrer");
    head(5, 7, "2. Fahrer");
    head(7, 11, "3. Fahrer");
    // The first row starts two lines below the heads.
    nextLines(2);
}

QString driverText(const teams::TeamDriver& driver) {
    return driver.name.left(15) + " (" + teams::pointsText(driver.points) + ")";
}

// Each text ends before the next column it shares the line with.
void printTeamRow(print::Printer& printer, int rank, const teams::Team& team) {
    // The rank is bold at the size left by the previous row or by the page head. Name and sum are
    // bold at size 9, and the drivers go back to normal at the list size.
    printer.setFontStyle(print::bold);
    columnText(printer, 0, 1, QString::number(rank) + ".");
    printer.setFontSize(9);
    columnText(printer, 1, 2, team.mannam.left(16));
    columnText(printer, 2, 3, teams::pointsText(team.allpunk));
    printer.setFont(fontName, listFontSize, print::normal);
    const auto& d = team.drivers;
    columnText(printer, 3, 5, driverText(d[0]));
    // A second or third driver with zero points prints "-"; the first driver is always printed.
    columnText(printer, 5, 7, d[1].points == 0 ? QStringLiteral("-") : driverText(d[1]));
    columnText(printer, 7, 11, d[2].points == 0 ? QStringLiteral("-") : driverText(d[2]));
}

void printClosing(print::Printer& printer, int teamCount) {
    nextLines();
    printer.setFontStyle(print::bold);
    // pub_ypos is the current line position, moved on by nextLines.
    printer.textOut(columnX(0), pub_ypos, QString::number(teamCount) + " Mannschaften gewertet. ");
    nextLines();
    printer.setFontStyle(print::normal);
    printer.setPenWidth(footerRulePen);
    printer.moveTo(columnX(0), footerRuleY());
    // The rule runs from the first column to the right edge of the page at the footer height.
    printer.lineTo(printer.pageWidth(), footerRuleY());
}

}  // namespace

namespace teams {

void printTeamRanking(print::Printer& printer, const std::vector<Team>& teams) {
    startFirstPage(printer, teamPageHead);
    int rank = 0;
    for (const Team& team : teams) {
        // The row limit forces a break even when room remains, and the next check breaks when not
        // even one line is left. Each new page repeats the head.
        if (pageFull(rowsPerPageLimit)) breakPage(printer, teamPageHead);
        breakPageUnlessRoom(printer, teamPageHead, 1);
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
    if (startListPrint(printer, teamResultColumns, listTitle, listTitle)) {
        const print::JobGuard guard(printer);
        printTeamRanking(printer, readTeams(query));
    }
}

QString teamFileQuestion() { return QString::fromUtf8(fileQuestion); }

exportfile::SemicolonLines teamFileLines(dbase::TQuery& query) { return csvLines(readTeams(query)); }

}  // namespace teams
