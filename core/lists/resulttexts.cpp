/*
 * Formats times and totals through timetext. The class total lets a code text replace the whole
 * total, while the overall total appends the penalty sum even to a code text.
 */
#include "core/lists/resulttexts.h"

#include "core/timetext/timetext.h"

namespace lists {

// The training and run texts share one formatting.
QString trainingText(double training, double straftr) { return timetext::timeWithPenalty(training, straftr); }

QString runText(double zeit, double straf) { return timetext::timeWithPenalty(zeit, straf); }

QString classTotalText(double gesamt, double straf1, double straf2) {
    const timetext::TotalCode code = timetext::totalCode(gesamt);
    if (code != timetext::TotalCode::None) return timetext::classCodeText(code);
    return zeitstring(gesamt) + timetext::penaltySumSuffix(straf1, straf2);
}

QString overallTotalText(double gesamt, double straf1, double straf2) {
    const timetext::TotalCode code = timetext::totalCode(gesamt);
    const QString text = code == timetext::TotalCode::None ? zeitstring(gesamt) : timetext::overallCodeText(code);
    return text + timetext::penaltySumSuffix(straf1, straf2);
}

}  // namespace lists
