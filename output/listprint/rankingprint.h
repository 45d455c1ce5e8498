#pragma once
// The overall ranking of all classes (the best ten) and below it the
// ladies' ranking (up to thirty) on one printed page, each in the order of
// the total, equal totals in the order of the better run.
namespace dbase {
class TQuery;
}

// Prints on the program's printer in use; withTown prints the home town
// in place of the training time. A cancelled print dialog prints nothing.
// A failure is written to the error log as error 606, the job is dropped
// and nothing is shown.
void druckeGesamtUndDamenwertung(dbase::TQuery& query, bool withTown);
