// What every change of stored results is followed by: a store, a
// correction, a scoring-state change, a deletion and a day file read in all
// leave every list and the fastest run of the day showing what the table
// holds, whatever the view of the class standings.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingline.h"
#include "core/timetext/timetext.h"
#include "windows/mainwindow/mainwindow.h"

#include <QScopedValueRollback>

void TForm1::showFastestRun() {
    lists::FastestRun best = lists::fastestRun(*Query1, QStringLiteral("lauf_1"));
    // A run 2 counts also while no run 1 is stored anywhere (after a correction).
    const lists::FastestRun second = lists::fastestRun(*Query1, QStringLiteral("lauf_2"));
    if (second && (!best || second->first < best->first)) best = second;
    pub_bestzeit = best ? best->first : coredata::noFastestRun;
    Label36->setCaption(best ? best->second : QString());
    Label38->setCaption(pub_bestzeit < coredata::noFastestRun ? zeitstring(pub_bestzeit) : QString());
}

void TForm1::refreshRankings() {
    const QString totalView = QStringLiteral("gesamt");
    if (pub_sortfeld == totalView) {
        ergebnis();
        return;
    }
    // The overall list shows the interim standings after run 1 (it has no
    // heading line then); they are read anew and stay where they were.
    const bool interimShown = ListBox3->Items().text(0) != lists::overallHeading();
    // The interim standings take the overall list's place again at once:
    // its lines are never built.
    const OverallListLater overallLater(*this);
    {
        // ergebnis rebuilds only in the total view; the rankings themselves
        // do not depend on the view of the class standings.
        const QScopedValueRollback<QString> view(pub_sortfeld, totalView);
        ergebnis();
    }
    if (interimShown) zeigeZwischenstand();
}

void TForm1::refreshStoredResults() {
    showFastestRun();
    lb1result(pub_sortfeld);
    lb2result();
    refreshRankings();
}
