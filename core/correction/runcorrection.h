#pragma once
// Correcting a stored run: the training, run 1 or run 2 of a participant
// is overwritten whatever it held, and for the scored runs the total, the
// total time without penalties (geszeit) and the tie-break (zeitgleich)
// are worked out again from both runs.

#include "core/runlogic/runstore.h"

#include <QString>
#include <optional>

namespace dbase {
class TQuery;
}

namespace correction {

enum class CorrectedRun { Training, Run1, Run2 };

// The run the correction dialog works on, from its mode: 1 run 1, 2 run 2,
// 3 training; nothing for any other mode.
std::optional<CorrectedRun> correctedRun(int korrmodus);

// Total, total time and tie-break of a participant whose runs are both
// known. A total exists only while both runs are driven: with either
// result at 0 the total is 0 and he is on the still-to-drive list again,
// so that a single run is never ranked as a total.
struct Totals {
    double gesamt = 0;
    double geszeit = 0;
    double zeitgleich = 0;
};
Totals totalsOf(double zeit1, double lauf1, double zeit2, double lauf2);

struct CorrectionOutcome {
    bool found = false;       // the start number has a row
    bool run2Driven = false;  // lauf_2 was above 0 before the correction
};

// The live results the corrections change: the training's fields, and the
// fields of both scored runs and their totals.
QString trainingCorrectionSql();
QString runsCorrectionSql();

// Overwrites the run of the participant's row (the first with the start
// number). A corrected run 1 recomputes the totals only while run 2 is
// driven; a corrected run 2 always does. Database errors propagate.
CorrectionOutcome correctRun(dbase::TQuery& query, int startnr, CorrectedRun run, const runlogic::RunEntry& entered);

// The view of the class standings after a correction; an empty text leaves
// that setting as it is.
struct StandingsView {
    QString sortField;
    QString listTitle;
};
StandingsView viewAfterCorrection(CorrectedRun run, const CorrectionOutcome& outcome);

}  // namespace correction
