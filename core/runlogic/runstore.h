#pragma once
// Storing a run in table teilnehmer: the values read from the entry fields
// and the statements for the training, run 1 and run 2. Each statement runs
// on the query it is given (closed first and closed again, as every user of
// the shared query does) and changes a row only while that run of the
// participant is still 0 or blank, so that a mistyped start number can never
// overwrite a stored run.

#include <QString>
#include <QStringList>
#include <optional>

namespace dbase {
class TQuery;
}

namespace runlogic {

struct RunEntry {
    double time = 0;     // minutes * 60 + seconds
    double penalty = 0;  // penalty seconds
    double result = 0;   // time + penalty
};

// The run typed into the entry fields; an empty minutes field counts as 0.
// Nothing when one of the three texts is no number with the decimal comma.
std::optional<RunEntry> readRunEntry(const QString& minutes, const QString& seconds, const QString& penalty);

// The better (smaller) run of the two; on equal results the run-2 result.
double betterRun(double lauf1, double lauf2);

// Each returns the number of rows changed: 0 when the run is stored already
// or the start number is not entered. Database errors propagate.
QString storeTrainingSql();
int storeTraining(dbase::TQuery& query, int startnr, const RunEntry& run);
QString storeRun1Sql();
int storeRun1(dbase::TQuery& query, int startnr, const RunEntry& run);
// Run 2 with the total of both runs and the better run as tie-break; run 1
// is read first for the total.
QString run1ForTotalSql();
QString storeRun2Sql();
int storeRun2(dbase::TQuery& query, int startnr, const RunEntry& run);

enum class StoreResult {
    Stored,
    NothingToStore,  // no time (result 0, or time 0 for run 2)
    Refused,         // run stored already, start number not entered or given twice
    Failed,          // the table could not be written
};

struct StoreOutcome {
    StoreResult result;
    QString message;  // for the operator, when refused or failed
};

// Stores the run the run code names ("trg", "lf1", "lf2") for the start
// number. A start number given to more than one participant of the day is
// refused: one time never goes into two rows. A database error is caught
// and described in the outcome, the query left closed.
StoreOutcome storeRun(dbase::TQuery& query, const QString& runCode, int startnr, const RunEntry& run);

// "Vorname Name" of every participant with this start number.
QStringList driversWithStartNumber(dbase::TQuery& query, int startnr);

// Whether teilnehmer has a row with this start number.
bool participantExists(dbase::TQuery& query, int startnr);

// The time log's text for a stored training, from the field texts as typed.
QString trainingLogText(const QString& minutes, const QString& seconds, const QString& penalty, const QString& startnr);

QString startNumberTwiceMessage(const QString& startnr, const QStringList& drivers);
QString storeFailedMessage(const QString& startnr, const QString& cause);

// What the operator is told when a run could not be stored.
QString runNotStoredMessage(const QString& runCode, const QString& startnr, bool participantExists);

}  // namespace runlogic
