/*
 * Texts of a ranking row, using notScoredFrom to decide whether a total is a time or a code.
 */
#include "output/listprint/rankingrows.h"

#include "core/timetext/timetext.h"

namespace listprint {

// Row 4 with total 58.3 gives 4.; a total of 9998 gives --.
QString rankingPlaceText(int row, double gesamt) {
    return gesamt < notScoredFrom ? QString::number(row) + "." : QStringLiteral("--.");
}

QString rankingTotalText(double gesamt, double straf1, double straf2) {
    if (gesamt >= notScoredFrom) return QStringLiteral("nicht gew");
    return zeitstring(gesamt) + timetext::penaltySumSuffix(straf1, straf2);
}

// Example: 12 and 10 give 12 Teilnehmer gestartet; davon 10 gewertet.
QString startedAndScoredLine(int participants, int scored) {
    if (participants == scored) return QString::number(participants) + " Teilnehmer gestartet und gewertet. ";
    return QString::number(participants) + " Teilnehmer gestartet; davon " + QString::number(scored) + " gewertet. ";
}

}  // namespace listprint
