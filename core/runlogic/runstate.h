#pragma once
// Which run a participant drives next, and how his results read on the
// main window and the info screen.

#include <QString>

namespace runlogic {

enum class NextRun { Training, Run1, Run2, Finished };

// The first result still 0 decides: training, run 1, run 2; none: finished.
// Only exactly 0 means "not run".
NextRun nextRun(double traing, double lauf1, double lauf2);

// What loading a participant sets for his next run. runCode is empty for a
// finished participant: the run code in use stays as it was.
struct RunStateView {
    QString label9;     // run-state label of the main window
    QString runCode;    // "trg", "lf1", "lf2" or empty
    QString sortField;  // view of the class standings
    QString listTitle;  // heading of the class standings
};
RunStateView runStateView(NextRun run);

// The run codes the storing sequence works with.
inline const QString trainingCode = QStringLiteral("trg");
inline const QString run1Code = QStringLiteral("lf1");
inline const QString run2Code = QStringLiteral("lf2");

// "1:02,35 +2": the time of a run, and its penalty when there is one.
QString runText(double time, double penalty);
// "2:15,50 (3)": the total, and the sum of both runs' penalties when above 0.
QString totalText(double gesamt, double straf1, double straf2);

}  // namespace runlogic
