/*
 * Shared steps of the starter and error lists: opening the class's rows on the query and printing
 * the closing count line.
 */
#include "output/listprint/participantsheets.h"

#include "output/layout/pagegrid.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

namespace listprint {

int openClassRows(dbase::TQuery& query, const QString& sql, int klasse) {
    dbase::setSql(query, sql);
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    // The count is read before First, so the caller gets both the total and a cursor on the first
    // row.
    const int rows = query.RecordCount();
    query.First();
    return rows;
}

QString startedLine(int participants) { return "am Start: " + QString::number(participants) + " Teilnehmer: "; }

void printStartedLine(print::Printer& printer, int participants) {
    printlayout::nextLines(2);
    printer.setFontStyle(print::bold);
    printer.textOut(printlayout::columnX(3), pub_ypos, startedLine(participants));
    printlayout::nextLines();
    printer.setFontStyle(print::normal);
}

}  // namespace listprint
