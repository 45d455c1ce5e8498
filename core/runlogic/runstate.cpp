/*
 * Decides a participant's next run from his three stored results and maps it to the label texts,
 * run code, standings view and list heading that loading shows. It also formats a run and a total
 * through the time-text helpers.
 */
#include "core/runlogic/runstate.h"

#include "core/timetext/timetext.h"

namespace runlogic {

NextRun nextRun(double traing, double lauf1, double lauf2) {
    // For example, traing 58.3 and lauf1 0 give Run1. A nonzero lauf2 with lauf1 at 0 still gives
    // Run1.
    if (traing == 0) return NextRun::Training;
    if (lauf1 == 0) return NextRun::Run1;
    if (lauf2 == 0) return NextRun::Run2;
    return NextRun::Finished;
}

RunStateView runStateView(NextRun run) {
    switch (run) {
        case NextRun::Training:
            return {QStringLiteral("Trainingslauf"), trainingCode, QStringLiteral("traing"),
                    QStringLiteral("Trainingslauf:")};
        // Before run 1 the standings show the training results, and before run 2 they show run 1.
        case NextRun::Run1:
            return {QStringLiteral("Lauf 1        "), run1Code, QStringLiteral("traing"),
                    QStringLiteral("Trainingsergebnis:")};
        case NextRun::Run2:
            return {QStringLiteral("Lauf 2        "), run2Code, QStringLiteral("lauf_1"),
                    QStringLiteral("Zwischenstand nach Lauf 1:")};
        case NextRun::Finished: break;
    }
    // Finished leaves the switch and falls through to here, and so would any value outside the
    // enum. The runCode stays empty.
    return {QStringLiteral("Fertig!"), QString(), QStringLiteral("gesamt"),
            QStringLiteral("vorläufiges Gesamtergebnis:")};
}

QString runText(double time, double penalty) { return timetext::timeWithPenalty(time, penalty); }

// The total as a time text, followed by the penalty suffix built from both runs' penalties.
QString totalText(double gesamt, double straf1, double straf2) {
    return zeitstring(gesamt) + timetext::penaltySumSuffix(straf1, straf2);
}

}  // namespace runlogic
