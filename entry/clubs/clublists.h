#pragma once
// The two lists of the club management window, built from the tables: all
// clubs by name, and the drivers of the current club. Each function runs on
// the query it is given and leaves it closed; database errors propagate.

#include <QString>
#include <QStringList>
#include <optional>

namespace dbase {
class TQuery;
}

namespace clubs {

// What the club list shows for a current club number.
struct ClubListView {
    QStringList clubLines;          // tab, number ("0" for NULL), tab, name ("-" for NULL)
    int highlight = 0;              // the current club's line, else the first
    std::optional<QString> label1;  // the current club's name heading; unset: keep the old text
    std::optional<QString> label3;  // the driver list's heading; unset: keep the old text
};

ClubListView clubListView(dbase::TQuery& query, int aktClubnr);

// Drivers of a club by name: tab, pnmr ("0" for NULL), tab, name, blank,
// first name ("-" for NULL).
QStringList driverLines(dbase::TQuery& query, int clubnummer);

// Every club name by name, for the search field's items.
QStringList clubNames(dbase::TQuery& query);

// Number of the first club by name; nothing for an empty table or a first
// club without a number.
std::optional<int> firstClubNumber(dbase::TQuery& query);

// Number of the first club by name whose name begins with the text,
// ignoring case (a club without a number gives 0); nothing when none does.
std::optional<int> locateClub(dbase::TQuery& query, const QString& text);

// Name of the club with the number ("" when there is none).
QString clubName(dbase::TQuery& query, int clubnummer);

// The name the delete question shows: the letters A-Z and a-z of a club
// line from its second character on; everything else is dropped.
QString displayName(const QString& clubLine);

// The list text of a driver line: everything after its second tab.
QString lineText(const QString& line);

}  // namespace clubs
