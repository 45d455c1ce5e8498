/*
 * Reads one class's result into memory and prints it as a list. readClassResult runs two count
 * statements and then the row statement on the same query, closing it each time. rowTexts turns
 * each row into column texts, choosing the place, points and total text from the range of gesamt.
 * druckeKlassenergebnis starts the job, reads the rows and prints them under a page head that
 * repeats the header and column headings on every page, ending with the started-and-scored line.
 */
#include "output/resultprint/classresult.h"

#include "core/timetext/timetext.h"
#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/layout/printnotice.h"
#include "output/resultprint/points.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

using namespace printlayout;

namespace resultprint {

namespace {

// A total from here on is a code, not a time: out of scoring, excluded.
constexpr double codedTotal = 900;
// From here on the total prints as Ausschluss and its points as 0,00.
constexpr double excludedTotal = 9999;
// Only from here on does the place print as --.; a coded total below it still gets its row number.
// Example: total 950 prints place 7., total nicht gew and points 1,00.
constexpr double unplacedTotal = 9980;
constexpr int clubWidthWithLicence = 18;
// Rows per page, checked by pageFull after each row; a page also breaks before a row when no line
// is left.
constexpr int pageRowLimit = 47;

// Every count statement names its column anzahl and takes drklasse; the query is closed again for
// the next statement.
int count(dbase::TQuery& query, const QString& sql, int klasse) {
    dbase::setSql(query, sql);
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    const int result = int(query.FieldByName("anzahl").AsInteger());
    query.Close();
    return result;
}

ClassResultRow readRow(dbase::TQuery& q) {
    const auto number = [&](const char* field) { return q.FieldByName(field).AsFloat(); };
    const auto text = [&](const char* field) { return q.FieldByName(field).AsString(); };
    ClassResultRow row;
    row.startnr = int(q.FieldByName("startnr").AsInteger());
    row.training = number("training");
    row.straftr = number("straftr");
    row.zeit1 = number("zeit1");
    row.straf1 = number("straf1");
    row.zeit2 = number("zeit2");
    row.straf2 = number("straf2");
    row.gesamt = number("gesamt");
    row.name = text("name");
    row.vorname = text("vorname");
    row.ort = text("ort");
    row.lizenz = text("lizenz");
    row.clubname = text("clubname");
    return row;
}

QString totalText(double gesamt, double straf1, double straf2) {
    if (gesamt >= excludedTotal) return QStringLiteral("Ausschluss");
    if (gesamt >= codedTotal) return QStringLiteral("nicht gew");
    return zeitstring(gesamt) + timetext::penaltySumSuffix(straf1, straf2);
}

QString pointsColumn(double gesamt, const QString& points) {
    if (gesamt >= excludedTotal) return QStringLiteral("0,00");
    if (gesamt >= codedTotal) return QStringLiteral("1,00");
    return points;
}

// Each text ends before the next column it shares the line with; the club
// takes the licence's room when no licence is printed.
void printRow(print::Printer& printer, const RowTexts& t, bool withLicence) {
    const auto column = [&](int k, const QString& text) {
        // Example: without a licence the club at column 4 runs to column 6, over the licence
        // column; the total at 9 runs to 11.
        const int end = k == 9 ? 11 : k == 4 && !withLicence ? 6 : k + 1;
        columnText(printer, k, end, text);
    };
    printer.setFontStyle(print::bold);
    column(0, t.place);
    printer.setFontStyle(print::normal);
    column(1, t.startnr);
    column(2, t.points);
    printer.setFontStyle(print::bold);
    column(3, t.driver);
    column(4, t.club);
    printer.setFontStyle(print::normal);
    if (withLicence) column(5, t.lizenz);
    column(6, t.column6);
    column(7, t.run1);
    column(8, t.run2);
    printer.setFontStyle(print::bold);
    column(9, t.total);
    printer.setFontStyle(print::normal);
}

// When pointsText has no text for the place, the points stay blank and the operator is told, once
// for each such row; the print goes on.
QString placePoints(int n, int place, const ClassResultOptions& options) {
    const std::optional<QString> points = pointsText(options.punktemodus, n, place, options.table);
    if (points) return *points;
    printlayout::tellOperator(QStringLiteral("Tabelle reicht nur bis Platz ") + QString::number(options.tabstarter));
    return QString();
}

void printRows(print::Printer& printer, const ClassResult& result, const ClassResultOptions& options,
               const PageHead& head) {
    // n counts every row read, coded totals included, and is the field size for the points.
    const int n = int(result.rows.size());
    int place = 0;
    for (const ClassResultRow& row : result.rows) {
        ++place;
        breakPageUnlessRoom(printer, head, 1);
        // The place is the row's position in ranking order, so equal totals still get consecutive
        // places.
        printRow(printer, rowTexts(row, place, placePoints(n, place, options), options), options.withLicence);
        finishRow(true);
        if (pageFull(pageRowLimit)) breakPage(printer, head);
    }
}

}  // namespace

ClassResult readClassResult(dbase::TQuery& query, int klasse) {
    ClassResult result;
    // gestartet counts the whole class; gewertet counts only totals above 0 and below 9998.
    result.gestartet = count(query, "select count (*) as anzahl from teilnehmer where klasse = :drklasse", klasse);
    result.gewertet = count(query,
                            "select count (*) as anzahl from teilnehmer where klasse = :drklasse and gesamt > 0 "
                            "and gesamt < 9998",
                            klasse);
    dbase::setSql(query,
                  "select a.startnr, a.training, a.straftr, a.traing,  a.zeit1, a.straf1, a.lauf_1, a.zeit2, "
                  "a.straf2, a.lauf_2, a.gesamt, a.zeitgleich, a.klasse,  a.pnmr, b.pnmr, b.name, b.vorname, "
                  "b.ort, b.lizenz, c.clubname, c.clubnummer  from teilnehmer a INNER JOIN fahrer.dbf b ON "
                  "b.pnmr = a.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = b.clnr where  a.klasse = "
                  ":drklasse and a.gesamt > 0  order by a.gesamt, a.zeitgleich");
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    // All rows are read into memory and the query is closed before any row is printed.
    for (; !query.Eof(); query.Next()) result.rows.push_back(readRow(query));
    query.Close();
    return result;
}

RowTexts rowTexts(const ClassResultRow& row, int place, const QString& points, const ClassResultOptions& options) {
    RowTexts t;
    t.place = row.gesamt < unplacedTotal ? QString::number(place) + "." : QStringLiteral("--.");
    t.startnr = QString::number(row.startnr);
    t.points = pointsColumn(row.gesamt, points);
    t.driver = row.name + " " + row.vorname;
    // With the licence column present, the club is cut to 18 characters.
    t.club = options.withLicence ? row.clubname.left(clubWidthWithLicence) : row.clubname;
    t.lizenz = row.lizenz;
    t.column6 = options.withTown ? row.ort : timetext::timeWithPenalty(row.training, row.straftr);
    t.run1 = timetext::timeWithPenalty(row.zeit1, row.straf1);
    t.run2 = timetext::timeWithPenalty(row.zeit2, row.straf2);
    t.total = totalText(row.gesamt, row.straf1, row.straf2);
    return t;
}

QString closingLine(int gestartet, int gewertet) {
    if (gestartet != gewertet)
        return QString::number(gestartet) + " Teilnehmer gestartet; davon " + QString::number(gewertet) + " gewertet. ";
    return QString::number(gestartet) + " Teilnehmer gestartet und gewertet. ";
}

// The table variant puts a K before the class number in the offered file name and the list title.
QString titlePrefix(int punktemodus) {
    return punktemodus == tableVariant ? QStringLiteral("Ergebnis Klasse K ") : QStringLiteral("Ergebnis Klasse ");
}

void druckeKlassenergebnis(print::Printer& printer, dbase::TQuery& query, int klasse, const ClassResultOptions& options,
                           bool pdfPrinterInstalled) {
    // Held until the function returns, across the whole print.
    const PdfPrinterSwitch pdf(pdfPrinterInstalled);
    offerPdfFile(printer, titlePrefix(options.punktemodus) + QString::number(klasse));
    if (!startListPrint(printer, classResultColumns, "Klasse_" + QString::number(klasse),
                        titlePrefix(options.punktemodus)))
        return;
    const print::JobGuard guard(printer);
    // The result is read only after the dialog, so a cancelled print reads nothing.
    const ClassResult result = readClassResult(query, klasse);
    const PageHead head = [&](print::Printer& p) {
        druckeSeitenkopf(p, klasse);
        druckeSpaltenkoepfe(p, options.withLicence, options.withTown);
    };
    startFirstPage(printer, head);
    printRows(printer, result, options, head);
    // Two lines: one line down, then the closing line in bold.
    breakPageUnlessRoom(printer, head, 2);
    nextLines();
    printer.setFontStyle(print::bold);
    printer.textOut(columnX(0), pub_ypos, closingLine(result.gestartet, result.gewertet));
    endListPrint(printer);
}

}  // namespace resultprint
