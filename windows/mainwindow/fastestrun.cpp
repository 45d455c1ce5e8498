// Whenever the main window becomes active: the fastest run of the day from
// the table, then the class lists.
#include "core/data/mainstate.h"
#include "windows/mainwindow/mainwindow.h"

void TForm1::FormActivate() {
    for (ui::Label* l : {Label5, Label6, Label7, Label10}) l->setColor(ui::clBtnFace);
    showFastestRun();
    lb1result(pub_sortfeld);
    lb2result();
    ui::setFocus(Edit1);
}
