#pragma once
// Changing a participant's scoring state and removing data from the day,
// each as the one statement or the one located row it takes on table
// teilnehmer. Every procedure runs on the query it is given (the main
// window's shared query), closes it first and leaves it closed. Database
// errors propagate.

#include <QString>

namespace dbase {
class TQuery;
}

namespace correction {

// Totals that replace the sum of both runs.
inline constexpr double outOfScoring = 9998.0;  // "aus Wertung"
inline constexpr double excluded = 9999.99;     // "Wertungs-Ausschluss"

// Sets gesamt of the participant to a code; false when no row has the
// start number (nothing changed).
bool setTotalCode(dbase::TQuery& query, int startnr, double code);

// Back into the scoring: gesamt := lauf_1 + lauf_2 once run 2 is driven,
// otherwise 0 (he is on the still-to-drive list again). zeitgleich stays.
bool restoreTotal(dbase::TQuery& query, int startnr);

// The statements the procedures below run, as the statement tests read them.
QString totalCodeSql();
QString restoreTotalSql();
QString changeClassSql();
QString deleteParticipantSql();
QString clearClassTimesSql();
QString deleteAllParticipantsSql();
QString deleteStartNumberSql();

// Moves the participant to another class; false when there is no row.
bool changeClass(dbase::TQuery& query, int startnr, int klasse);

// Removes every row of the start number from the day; the driver stays in
// table fahrer. Returns the rows removed.
int deleteParticipant(dbase::TQuery& query, int startnr);

// Resets the times, results and totals of one class to 0 (zeitgleich and
// geszeit stay); the participants stay entered.
int clearClassTimes(dbase::TQuery& query, int klasse);

// Removes every participant of the day.
int deleteAllParticipants(dbase::TQuery& query);

// Removes the start number shown on the no-driver panel.
int deleteStartNumber(dbase::TQuery& query, int startnr);

// The questions asked before deleting.
QString deleteParticipantQuestion(const QString& name);
QString clearClassQuestion(int klasse);
QString deleteDayQuestion();

}  // namespace correction
