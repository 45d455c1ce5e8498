#pragma once
// The texts of a row of the printed overall and ladies' ranking. A total
// of 900 seconds or more counts as not scored here, which covers the codes
// for taken out (9998) and excluded (9999.99).
#include <QString>

namespace listprint {

inline constexpr double notScoredFrom = 900.0;

// "3." for row 3; "--." when the total is not scored.
QString rankingPlaceText(int row, double gesamt);
// "nicht gew" for a total not scored; else its time text with " (n)" for
// the penalty sum n of both runs when it is above 0.
QString rankingTotalText(double gesamt, double straf1, double straf2);
// The line under the overall ranking: how many started and were scored.
QString startedAndScoredLine(int participants, int scored);
}  // namespace listprint
