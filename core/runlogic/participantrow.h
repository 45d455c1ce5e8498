#pragma once
// Loading a participant on the shared query: his row of the day with his
// driver and club, and the results the main window shows of it.

#include <QString>

namespace dbase {
class TQuery;
}

namespace runlogic {

// The statement that loads a participant (:startnr).
QString loadParticipantSql();

// Closes the query and opens it on the participant with the start number.
// The left joins give a participant without a driver (or club) row empty
// names; the query stays open for the window to read the row.
void openParticipant(dbase::TQuery& query, int startnr);

// The results of the participant's row, as loading reads them.
struct LoadedResults {
    double training = 0, traing = 0, zeit1 = 0, lauf1 = 0, zeit2 = 0, lauf2 = 0, gesamt = 0;
    double straftr = 0, straf1 = 0, straf2 = 0;
};
LoadedResults readResults(dbase::TQuery& query);

}  // namespace runlogic
