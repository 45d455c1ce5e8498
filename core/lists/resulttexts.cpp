#include "core/lists/resulttexts.h"

#include "core/timetext/timetext.h"

#include <cmath>

namespace lists {

namespace {

QString penaltySuffix(double penalty) { return QStringLiteral(" +") + QString::number(penaltyAsInteger(penalty)); }

// " (n)" for the penalties of both runs, "" when they add up to nothing.
QString penaltySumSuffix(double straf1, double straf2) {
    const int sum = penaltyAsInteger(straf1 + straf2);
    return sum > 0 ? QStringLiteral(" (%1)").arg(sum) : QString();
}

}  // namespace

int penaltyAsInteger(double penalty) { return static_cast<int>(std::nearbyint(penalty)); }

QString trainingText(double training, double straftr) {
    return zeitstring(training) + (straftr > 0 ? penaltySuffix(straftr) : QString());
}

QString runText(double zeit, double straf) {
    return zeitstring(zeit) + (straf != 0 ? penaltySuffix(straf) : QString());
}

QString classTotalText(double gesamt, double straf1, double straf2) {
    const timetext::TotalCode code = timetext::totalCode(gesamt);
    if (code != timetext::TotalCode::None) return timetext::classCodeText(code);
    return zeitstring(gesamt) + penaltySumSuffix(straf1, straf2);
}

QString overallTotalText(double gesamt, double straf1, double straf2) {
    const timetext::TotalCode code = timetext::totalCode(gesamt);
    const QString text = code == timetext::TotalCode::None ? zeitstring(gesamt) : timetext::overallCodeText(code);
    return text + penaltySumSuffix(straf1, straf2);
}

}  // namespace lists
