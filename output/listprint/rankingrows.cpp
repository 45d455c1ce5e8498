#include "output/listprint/rankingrows.h"

#include "core/lists/resulttexts.h"
#include "core/timetext/timetext.h"
#include "platform/text/decimalcomma.h"

namespace listprint {

QString rankingPlaceText(int row, double gesamt)
{
    return gesamt < notScoredFrom ? QString::number(row) + "." : QStringLiteral("--.");
}

QString timeWithPenalty(double zeit, double straf)
{
    const QString time = zeitstring(zeit);
    return straf > 0 ? time + " +" + storedNumberText(straf) : time;
}

QString rankingTotalText(double gesamt, double straf1, double straf2)
{
    if (gesamt >= notScoredFrom)
        return QStringLiteral("nicht gew");
    const int penalties = lists::penaltyAsInteger(straf1 + straf2);
    const QString total = zeitstring(gesamt);
    return penalties >= 1 ? total + " (" + QString::number(penalties) + ")" : total;
}

QString startedAndScoredLine(int participants, int scored)
{
    if (participants == scored)
        return QString::number(participants) + " Teilnehmer gestartet und gewertet. ";
    return QString::number(participants) + " Teilnehmer gestartet; davon " + QString::number(scored) +
           " gewertet. ";
}

QString storedNumberText(double value)
{
    return decimalcomma::text(value);
}

}  // namespace listprint
