// Whenever the main window becomes active: the fastest run of the day from
// the table, then the class lists.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/mainwindow/mainwindow.h"
#include "core/timetext/timetext.h"

void TForm1::FormActivate() {
    for (ui::Label* l : {Label5, Label6, Label7, Label10}) l->setColor(ui::clBtnFace);
    lists::FastestRun best = lists::fastestRun(*Query1, QStringLiteral("lauf_1"));
    // A run 2 counts also while no run 1 is stored anywhere (after a correction).
    const lists::FastestRun second = lists::fastestRun(*Query1, QStringLiteral("lauf_2"));
    if (second && (!best || second->first < best->first)) best = second;
    pub_bestzeit = best ? best->first : coredata::noFastestRun;
    Label36->setCaption(best ? best->second : QString());
    Label38->setCaption(pub_bestzeit < coredata::noFastestRun ? zeitstring(pub_bestzeit) : QString());
    lb1result(pub_sortfeld);
    lb2result();
    ui::setFocus(Edit1);
}
