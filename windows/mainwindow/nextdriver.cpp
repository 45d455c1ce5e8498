// The proposal of the next driver and run after every stored run, and the
// blinking rows of the run being driven.
#include "core/devicelines/nextdriverrules.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QTimer>

namespace {

// The info screen starts the proposed driver with empty, still result rows.
void clearInfoRuns() {
    TForm6* info = Form6;
    if (!info) return;
    for (ui::Label* l : {info->Label4, info->Label5, info->Label6}) l->setCaption(QString());
    for (QTimer* t : {info->Timer1, info->Timer2, info->Timer3}) t->stop();
    for (ui::Label* l : {info->Label7, info->Label8, info->Label9, info->Label4, info->Label5, info->Label6})
        l->setColor(ui::clBtnFace);
}

void toggle(ui::Panel* panel, ui::TColor blinkColor) {
    panel->setColor(panel->Color() == ui::clBtnFace ? blinkColor : ui::clBtnFace);
}

}  // namespace

void TForm1::bestimmeLauf() {
    const devicelines::NextDriverProposal proposal = devicelines::proposeNextDriver(ListBox2->Items().all());
    if (proposal.selectFirstLine) ListBox2->setItemIndex(0);
    if (proposal.runLabel) Label9->setCaption(*proposal.runLabel);
    clearInfoRuns();
    Edit1->setText(proposal.startnr);
    Edit1->SelectAll();
    Panel1->setEnabled(true);
    // His stored results decide the run for good.
    ergebnII();
    starteLaufTimer();
}

void TForm1::starteLaufTimer() {
    for (QTimer* t : {Timer5, Timer6, Timer7}) t->stop();
    if (TAGHEUERCP5201->isChecked() && !ListBox5->isHidden()) {
        const QString run = Label9->Caption().trimmed();
        if (run == QLatin1String("Trainingslauf")) Timer5->start();
        if (run == QLatin1String("Lauf 1")) Timer6->start();
        if (run == QLatin1String("Lauf 2")) Timer7->start();
        return;
    }
    for (ui::Panel* p : {Panel24, Panel25, Panel26}) p->setColor(ui::clBtnFace);
    for (QTimer* t : {Timer5, Timer6, Timer7}) t->stop();
}

void TForm1::Panel4Click() { bestimmeLauf(); }

void TForm1::Timer4Timer() { toggle(Panel22, ui::clYellow); }
void TForm1::Timer5Timer() { toggle(Panel24, ui::clLime); }
void TForm1::Timer6Timer() { toggle(Panel25, ui::clLime); }
void TForm1::Timer7Timer() { toggle(Panel26, ui::clLime); }
