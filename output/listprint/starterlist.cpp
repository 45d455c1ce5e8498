/*
 * Prints the starter list of one class: the page head with the class number, one row per
 * participant in start-number order with sex, name, licence, club and three tick circles, and the
 * closing count line. The participant count is taken from the query's rows before the loop walks
 * them.
 */
#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/listprint/participantsheets.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

using namespace printlayout;

namespace {

// Besides this limit, a page also breaks before a row when less than one line of room is left.
constexpr int rowsPerPageLimit = 49;  // a break after 50 rows
const QString tickCircles = "o       o       o";

const QString starterRowsSql =
    "select t.pnmr, t.startnr, t.klasse, f.pnmr, f.sex, f.name, f.vorname, f.lizenz, c.clubname, "
    "c.clubnummer from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN "
    "clubs.dbf c ON clubnummer = f.clnr where t.klasse = :drklasse order by t.startnr";

// Each text ends before the next column.
void printStarterRow(print::Printer& p, dbase::TQuery& q) {
    // The tick circles are the only text given more than one column, from column 6 to 11.
    const auto at = [&](int column, const QString& text) { columnText(p, column, column + 1, text); };
    p.setFontStyle(print::normal);
    at(1, QString::number(q.FieldByName("startnr").AsInteger()));
    at(2, q.FieldByName("sex").AsString());
    p.setFontStyle(print::bold);
    at(3, q.FieldByName("name").AsString() + " " + q.FieldByName("vorname").AsString());
    at(4, q.FieldByName("lizenz").AsString());
    at(5, q.FieldByName("clubname").AsString());
    p.setFontStyle(print::normal);
    columnText(p, 6, 11, tickCircles);
}

}  // namespace

void druckeStarterliste(dbase::TQuery& query, int klasse) {
    print::Printer& p = print::printer();
    offerPdfFile(p, "Starterliste Klasse " + QString::number(klasse));
    if (!startListPrint(p, starterListColumns, QString(), "Starterliste Klasse: ")) return;
    const print::JobGuard guard(p);
    const PageHead head = [klasse](print::Printer& printer) { druckeSeitenkopf(printer, klasse); };
    startFirstPage(p, head);
    // The rows are opened after the first page head, and their count is kept for the closing line.
    const int participants = listprint::openClassRows(query, starterRowsSql, klasse);
    for (; !query.Eof(); query.Next()) {
        breakPageUnlessRoom(p, head, 1);
        printStarterRow(p, query);
        finishRow(true);
        if (pageFull(rowsPerPageLimit)) breakPage(p, head);
    }
    query.Close();
    // Two lines down, then the closing line.
    breakPageUnlessRoom(p, head, 3);
    listprint::printStartedLine(p, participants);
    endListPrint(p);
}
