#pragma once
// The result texts of the live lists: a run with its penalty, a total with
// the sum of its penalties, and the code texts that replace a total.

#include <QString>

namespace lists {

// zeitstring of the training time or a run's time, " +n" when the penalty
// is above 0 (timetext::penaltyText).
QString trainingText(double training, double straftr);
QString runText(double zeit, double straf);
// The class standings' total: zeitstring of the total with " (n)" for the
// penalty sum n of both runs when it is above 0; the codes replace it whole
// ("nicht gew", "Ausschluss").
QString classTotalText(double gesamt, double straf1, double straf2);
// The overall ranking's total: the code texts ("n. gew", "Ausschl.") or the
// time, with " (n)" appended in either case.
QString overallTotalText(double gesamt, double straf1, double straf2);

}  // namespace lists
