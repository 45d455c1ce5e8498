#include "core/data/mainstate.h"
#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/listprint/participantsheets.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

#include <cmath>

using namespace printlayout;

namespace {

constexpr int rowsPerPageLimit = 24;  // a break after 25 rows
constexpr int thinPen = 5;
constexpr int thickPen = 10;
constexpr int clubLength = 26;

const QString errorRowsSql =
    "select t.pnmr, t.startnr, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, c.clubnummer "
    "from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON "
    "clubnummer = f.clnr where t.klasse = :drklasse order by t.startnr";

// The grid of rules the rows and run boxes are drawn in.
struct BoxGrid {
    int boxTop = 0;  // top of the run boxes, on the first page only
    int rowTop = 0;  // the rule above the first row of the page
};

void rule(print::Printer& p, int fromColumn, int toColumn, int y) {
    p.moveTo(columnX(fromColumn), y);
    p.lineTo(columnX(toColumn), y);
}

void vertical(print::Printer& p, int column, int top, int bottom) {
    p.moveTo(columnX(column), top);
    p.lineTo(columnX(column), bottom);
}

void postField(print::Printer& p, const QString& text) {
    p.setFontSize(12);
    p.textOut(columnX(6), pub_ypos, text);
    p.setFontSize(listFontSize);
}

void printBoxHeading(print::Printer& p, BoxGrid& grid) {
    p.setPenWidth(thinPen);
    rule(p, 5, 8, pub_ypos);
    grid.boxTop = pub_ypos;
    p.setFontSize(6);
    const int y = pub_ypos + int(std::nearbyint(pub_zeichenbreite / 2.0));
    p.textOut(columnX(5), y, "    Training");
    p.textOut(columnX(6), y, "    Lauf 1");
    p.textOut(columnX(7), y, "    Lauf 2");
    p.setFontSize(listFontSize);
}

void printRowTop(print::Printer& p, BoxGrid& grid) {
    p.setPenWidth(thickPen);
    rule(p, 0, 8, pub_ypos);
    grid.rowTop = pub_ypos;
}

// The rows' left edge and start-number column from the row top, the run
// boxes from the box top, down to the last row's rule.
void closeGrid(print::Printer& p, const BoxGrid& grid) {
    p.setPenWidth(thinPen);
    const int bottom = pub_ypos - pub_zeilenhoehe;
    for (int column : {0, 2}) vertical(p, column, grid.rowTop, bottom);
    for (int column : {5, 6, 7, 8}) vertical(p, column, grid.boxTop, bottom);
}

void printErrorRow(print::Printer& p, dbase::TQuery& q) {
    ++pub_zeilen;
    ++pub_seitenzeilen;
    p.setFontStyle(print::normal);
    // Start number up to the rule at column 2, name and club each before
    // the next column.
    columnText(p, 1, 2, QString::number(q.FieldByName("startnr").AsInteger()));
    p.setFontStyle(print::bold);
    columnText(p, 3, 4, q.FieldByName("name").AsString() + " " + q.FieldByName("vorname").AsString());
    columnText(p, 4, 5, q.FieldByName("clubname").AsString().left(clubLength));
    nextLines();
    rule(p, 0, 8, pub_ypos);
    nextLines();
    // The rule under every fifth row is thick.
    if (pub_zeilen < 5) {
        p.setPenWidth(thinPen);
    } else {
        pub_zeilen = 0;
        p.setPenWidth(thickPen);
    }
}

// Continuation pages carry the post field and a new row top, but no box
// heading.
void continueOnNewPage(print::Printer& p, const PageHead& head, BoxGrid& grid) {
    closeGrid(p, grid);
    pub_zeilen = 1;
    breakPage(p, head);
    nextLines();
    postField(p, "Posten-Nr.: ______________");
    nextLines(3);
    printRowTop(p, grid);
    p.setPenWidth(thinPen);
    nextLines();
    setListFont(p);
}

}  // namespace

void druckeFehlerliste(dbase::TQuery& query, int klasse) {
    print::Printer& p = print::printer();
    offerPdfFile(p, "Fehlerliste Klasse " + QString::number(klasse));
    if (!startListPrint(p, errorListColumns, QString(), "Fehlerliste Klasse: ")) return;
    const print::JobGuard guard(p);
    // Counting from 1 puts the thick rule under rows 5, 10, 15, ...
    pub_zeilen = 1;
    const PageHead head = [klasse](print::Printer& printer) { druckeSeitenkopf(printer, klasse); };
    startFirstPage(p, head);
    nextLines();
    postField(p, "Posten-Nr.:    ______________");
    nextLines(2);
    BoxGrid grid;
    printBoxHeading(p, grid);
    nextLines();
    printRowTop(p, grid);
    nextLines();
    const int participants = listprint::openClassRows(query, errorRowsSql, klasse);
    p.setPenWidth(thinPen);
    for (; !query.Eof(); query.Next()) {
        // A row is its text and the rule one line below it.
        if (!roomFor(2)) continueOnNewPage(p, head, grid);
        printErrorRow(p, query);
        if (pageFull(rowsPerPageLimit)) continueOnNewPage(p, head, grid);
    }
    query.Close();
    // Two lines down, then the closing line.
    if (!roomFor(3)) continueOnNewPage(p, head, grid);
    closeGrid(p, grid);
    listprint::printStartedLine(p, participants);
    endListPrint(p);
}
