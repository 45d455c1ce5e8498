#pragma once
// The rows and lines of the participant name search: every participant of
// the day with his driver and club, read through the shared query.

#include <QString>
#include <vector>

namespace dbase {
class TQuery;
}

namespace namesearchrows {

// One participant as the search shows him. Kept beside the visible lines,
// so that a comma in a name, town or club cannot shift the fields.
struct SearchRow {
    QString name;
    QString vorname;
    QString plz;
    QString ort;
    QString startnr;
    QString clubname;  // empty when his club number names no club
};

QString comboLine(const SearchRow& row);   // "name vorname"
QString recordLine(const SearchRow& row);  // "name vorname, plz ort,startnr,clubname,"
QString listLine(const SearchRow& row);    // "name vorname, clubname,"
QString placeText(const SearchRow& row);   // "plz ort" without outer blanks

// Every participant of the day with his driver and club, by name, through
// the given query (the main window's shared one).
std::vector<SearchRow> readSearchRows(dbase::TQuery& query);

}  // namespace namesearchrows
