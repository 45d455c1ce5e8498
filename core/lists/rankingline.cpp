/*
 * Builds the tab-separated text lines of the overall ranking, the ladies' ranking, the interim
 * standings after run 1 and the still-to-drive list. Overall and ladies' lines are made of two
 * parts: a leading place or number text, and the rest of the line. overallLine and ladiesLine
 * simply join those two parts, so a caller can keep the rest and rebuild only the leading text.
 * Totals come from overallTotalText, and place texts come from timetext.
 */
#include "core/lists/rankingline.h"

#include "core/lists/resulttexts.h"
#include "core/timetext/timetext.h"

#include <QStringBuilder>
#include <QStringList>

namespace lists {

namespace {

constexpr QChar tab = QLatin1Char('\t');
constexpr int rankingNameLength = 15;
constexpr int clubLength = 12;
constexpr int shortInterimName = 14;
constexpr int interimNamePadding = 17;

// Any result above 0 counts as done; 0 or a negative value gives "--".
QLatin1String doneMark(double result) { return result > 0 ? QLatin1String("x") : QLatin1String("--"); }

}  // namespace

QString overallHeading() { return QStringList{"Pl", "Nr", "NAME", "CLUB", "Kl.", "ZEIT"}.join(tab); }

// The ranking lines are built in one piece each (QStringBuilder): the
// rankings are rebuilt with every participant of the day after each run 2.
QString overallLine(int row, const RankingRow& r) {
    // The place text gets the total's code, so a code total changes the place text instead of
    // showing the plain row number.
    return timetext::placeText(row, timetext::totalCode(r.gesamt)) % overallLineAfterPlace(r);
}

QString overallLineAfterPlace(const RankingRow& r) {
    // QStringView::left gives the whole text when it is shorter than the limit, so names of 15
    // characters or fewer and clubs of 12 or fewer stay whole.
    return tab % QString::number(r.startnr) % tab % QStringView(r.name).left(rankingNameLength) % tab %
           QStringView(r.club).left(clubLength) % tab % QString::number(r.klasse) % tab %
           overallTotalText(r.gesamt, r.straf1, r.straf2);
}

QString ladiesLine(int ladyNumber, const RankingRow& r) {
    return ladiesLineNumber(ladyNumber, r) % ladiesLineAfterNumber(r);
}

QString ladiesLineNumber(int ladyNumber, const RankingRow& r) {
    // Withdrawn and excluded ladies hold no place, as in the overall list.
    const timetext::TotalCode code = timetext::totalCode(r.gesamt);
    // A lady with a scored total (code None) shows her bare number; any other code goes through
    // placeText with that code.
    return tab %
           (code == timetext::TotalCode::None ? QString::number(ladyNumber) : timetext::placeText(ladyNumber, code));
}

QString ladiesLineAfterNumber(const RankingRow& r) {
    return tab % QString::number(r.startnr) % tab % QStringView(r.name).left(rankingNameLength) % tab %
           QStringView(r.club).left(clubLength) % tab % overallTotalText(r.gesamt, r.straf1, r.straf2);
}

QString interimLine(int row, int startnr, const QString& name, double zeit1, double straf1) {
    // A 13-character name gets 17 blanks after it; a 14-character or longer name gets none.
    const qsizetype padding = name.size() < shortInterimName ? interimNamePadding : 0;
    return QString::number(row) % QLatin1String(". ") % tab % QString::number(startnr) % tab % name %
           QString(padding, QLatin1Char(' ')) % tab % tab % runText(zeit1, straf1);
}

QString stillToDriveLine(const StillToDriveRow& r) {
    // Without a known driver the name column is "--"; the last column is always "--".
    const QStringView name = r.driverKnown ? QStringView(r.name).left(rankingNameLength) : QStringView(u"--");
    return QString::number(r.startnr) % tab % name % tab % doneMark(r.traing) % tab % doneMark(r.lauf_1) % tab %
           QLatin1String("--");
}

}  // namespace lists
