#pragma once
// The statements behind the live lists and the code that runs them on the
// main window's shared query: the class standings in their three views, the
// overall and ladies' ranking, the interim standings after run 1, those
// still to drive, the fastest run of the day and the start-number check.
// Each list is handed over row by row in the order of its statement, so
// that the window shows and reports every row at the moment it is read;
// the query is closed after the last row.

#include "core/lists/rankingline.h"
#include "core/lists/standingsline.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace dbase {
class TQuery;
}

// The SQL texts of the class standings' three views.
QString sqlTraining();
QString sqlLauf1();
QString sqlGesamt();

namespace lists {

QString standingsSql(StandingsView view);
// The other statements of the lists, as they run (the benchmarks and the
// statement tests take them from here).
QString rankingSql();
// The class by run 1, participants with a driver row only (read through
// InterimReader).
QString interimSql();
// The participants of the class without a total, by start number (read
// through StillToDriveReader).
QString stillToDriveSql();
// Run 1 or run 2 by its field, "lauf_1" or "lauf_2".
QString fastestRunSql(const QString& field);
QString startNumbersSql();

// Closes the query, loads the text, sets :kl_filter to the class, opens it
// and goes to the first row.
void openForClass(dbase::TQuery& query, const QString& sql, int klasse);
// Loads the text, opens it and goes to the first row.
void open(dbase::TQuery& query, const QString& sql);

// Neither name nor first name came with the row: the participant's driver
// row is missing (the start-up repair fills blank names of drivers).
bool driverKnown(dbase::TQuery& query);

// The class standings of one view.
void forEachStandingsRow(dbase::TQuery& query, StandingsView view, int klasse,
                         const std::function<void(const StandingsRow&)>& take);

// Every scored participant of the day by total: see RankingReader.

// One row of the interim standings after run 1.
struct InterimRow {
    int startnr = 0;
    QString name;  // name + " " + vorname
    double zeit1 = 0, straf1 = 0;
    bool operator==(const InterimRow&) const = default;
};
// The smallest result of one run field ("lauf_1", "lauf_2") over all
// classes with its holder (start number, three blanks, name); nothing when
// nobody has one.
using FastestRun = std::optional<std::pair<double, QString>>;
FastestRun fastestRun(dbase::TQuery& query, const QString& field);

// Whether a participant of the day has the start number. The query stays
// open on the row after the one compared last.
bool startNumberStored(dbase::TQuery& query, int startnr);

}  // namespace lists
