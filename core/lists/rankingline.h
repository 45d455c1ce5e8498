#pragma once
// Lines of the overall ranking, the ladies' ranking, the interim standings
// after run 1 and the list of those still to drive.

#include <QString>

namespace lists {

// "Pl", "Nr", "NAME", "CLUB", "Kl.", "ZEIT" joined by tabs: the first line
// of the overall ranking.
QString overallHeading();

// One row of the overall query.
struct RankingRow {
    int startnr = 0;
    QString name;  // name + " " + vorname
    QString club;
    int klasse = 0;
    double gesamt = 0, straf1 = 0, straf2 = 0;
    bool operator==(const RankingRow&) const = default;
};

// place TAB start number TAB name TAB club TAB class TAB total; row is the
// plain row number, the place shows "--." for a code total.
QString overallLine(int row, const RankingRow& r);
// The line after its place text: TAB start number TAB ... TAB total.
QString overallLineAfterPlace(const RankingRow& r);
// TAB lady number TAB start number TAB name TAB club TAB total; a lady
// with a code total shows "--." for her number, as the overall list does.
QString ladiesLine(int ladyNumber, const RankingRow& r);
// The pieces of the ladies' line: TAB number, and what follows it.
QString ladiesLineNumber(int ladyNumber, const RankingRow& r);
QString ladiesLineAfterNumber(const RankingRow& r);

// number ". " TAB start number TAB name TAB TAB run 1; a name shorter than
// 14 characters is followed by 17 blanks.
QString interimLine(int row, int startnr, const QString& name, double zeit1, double straf1);

// One row of the still-to-drive query.
struct StillToDriveRow {
    int startnr = 0;
    QString name;  // name + " " + vorname
    bool driverKnown = true;
    double traing = 0, lauf_1 = 0;
    bool operator==(const StillToDriveRow&) const = default;
};
// start number TAB name TAB training mark TAB run 1 mark TAB "--"; a mark is
// "x" for a run done, "--" otherwise; the name is cut to 15 characters, "--"
// without driver.
QString stillToDriveLine(const StillToDriveRow& r);

}  // namespace lists
