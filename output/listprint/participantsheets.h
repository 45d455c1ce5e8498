#pragma once
// The two sheets printed per class before and during its runs, every
// participant in start-number order: the starter list with tick circles
// for the three runs, and the error list on which a course post marks the
// faults seen in each run. Both print on the program's printer in use; a
// cancelled print dialog prints nothing, any other failure aborts the job
// and reaches the caller.
#include <QString>

namespace dbase {
class TQuery;
}
namespace print {
class Printer;
}

// Starter list of class klasse on the shared query.
void druckeStarterliste(dbase::TQuery& query, int klasse);
// Error list of class klasse for one course post on the shared query.
void druckeFehlerliste(dbase::TQuery& query, int klasse);

namespace listprint {

// Opens the sheet's statement for the class (parameter drklasse) and
// returns its number of rows, the cursor on the first.
int openClassRows(dbase::TQuery& query, const QString& sql, int klasse);
// "am Start: " + n + " Teilnehmer: ", the closing line of both sheets.
QString startedLine(int participants);
// The closing line two lines below the rows, in bold at column 3, then one
// line down in normal style.
void printStartedLine(print::Printer& printer, int participants);

}  // namespace listprint
