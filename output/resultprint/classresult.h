#pragma once
// The class result print: the official result list of one class in ranking
// order, with running place, cup points, driver, club, licence or training
// time or home town, both runs with their penalties and the total, and a
// closing line with the started and scored counts.
#include "output/cuppoints/pointstable.h"

#include <QString>
#include <vector>

namespace dbase {
class TQuery;
}
namespace print {
class Printer;
}

namespace resultprint {

struct ClassResultRow {
    int startnr = 0;
    double training = 0, straftr = 0;
    double zeit1 = 0, straf1 = 0;
    double zeit2 = 0, straf2 = 0;
    double gesamt = 0;
    QString name, vorname, ort, lizenz, clubname;
};

struct ClassResult {
    int gestartet = 0;                 // participants of the class
    int gewertet = 0;                  // participants with 0 < gesamt < 9998
    std::vector<ClassResultRow> rows;  // gesamt > 0, by gesamt, then zeitgleich
};

struct ClassResultOptions {
    bool withLicence = false;  // "Ausdruck mit Lizenz"
    bool withTown = false;     // "Ausdruck mit Wohnort"
    int punktemodus = 9;
    cuppoints::PointsTable table;  // variant 3
    int tabstarter = 0;            // places the table covers
};

// The texts of one printed row; points is the text of the variant for the
// row's place.
struct RowTexts {
    QString place, startnr, points, driver, club, lizenz, column6, run1, run2, total;
};

// Reads the class on the given query (left closed): the counts and the
// rows, read whole before anything is printed.
ClassResult readClassResult(dbase::TQuery& query, int klasse);

RowTexts rowTexts(const ClassResultRow& row, int place, const QString& points, const ClassResultOptions& options);
QString closingLine(int gestartet, int gewertet);
// "Ergebnis Klasse K " under the table variant, else "Ergebnis Klasse ".
QString titlePrefix(int punktemodus);

// Prints the list: the print dialog first (cancel prints nothing), then the
// class read on the query; a place the points table does not reach shows
// "Tabelle reicht nur bis Platz <n>" and leaves its points empty.
void druckeKlassenergebnis(print::Printer& printer, dbase::TQuery& query, int klasse, const ClassResultOptions& options,
                           bool pdfPrinterInstalled);

}  // namespace resultprint
