// Loading a participant: his texts and results on the main window and the
// info screen, and the run that comes next for him.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/logs/logs.h"
#include "core/runlogic/numbers.h"
#include "core/runlogic/participantrow.h"
#include "core/runlogic/runstate.h"
#include "platform/dbase/database.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/listrows.h"
#include "windows/mainwindow/loggedstep.h"

#include <QTimer>

namespace {

// The info screen is created with the other windows at start; before that
// (and after it is gone) there is nothing to mirror into.
template <class Write>
void onInfoScreen(Write&& write) {
    // Form6 is the info screen's global pointer; while it is null, all info-screen writes are
    // skipped.
    if (Form6) write(*Form6);
}

// Besides the start text, the info screen's Panel2 goes back to the button face colour.
void setStartStatus(const QString& text) {
    onInfoScreen([&](TForm6& info) {
        info.Label23->setCaption(text);
        info.Panel2->setColor(ui::clBtnFace);
    });
}

// `infoLabel` picks the matching label on the info screen. The captureless lambdas at the calls
// convert to this function pointer.
void setRunTexts(ui::Label* mainLabel, const QString& text, ui::Label* (*infoLabel)(TForm6&)) {
    mainLabel->setCaption(text);
    onInfoScreen([&](TForm6& info) { infoLabel(info)->setCaption(text); });
}

// The left joins give a participant without a driver row empty names: the
// same notice as the lists give, without taking the focus from whoever
// asked for the loading.
void showNoDriverNotice(TForm1& f) { listrows::showNoDriverNotice(f, pub_startnr, listrows::NoticeField::Selected); }

// If reading the names throws, the strings read so far stay as they are, the rest stay empty, and
// the notice is shown. zeigeFahrer runs either way. "pnmr" is read outside the try, so its failure
// goes to the caller.
void showLoadedDriver(TForm1& f, const QString& startnrText) {
    dbase::TQuery& q = *f.Query1;
    QString name, vorname, clubname, klasse;
    try {
        name = q.FieldByName(QStringLiteral("name")).AsString();
        vorname = q.FieldByName(QStringLiteral("vorname")).AsString();
        clubname = q.FieldByName(QStringLiteral("clubname")).AsString();
        klasse = q.FieldByName(QStringLiteral("klasse")).AsString();
        // This overwrites the class that ergebnII just read; a class text that is not a number
        // gives 0.
        pub_klasse = klasse.toInt();
        if (!lists::driverKnown(q)) showNoDriverNotice(f);
    } catch (const std::exception&) {
        showNoDriverNotice(f);
    }
    f.zeigeFahrer(vorname + QLatin1Char(' ') + name, clubname, startnrText, QStringLiteral("Klasse ") + klasse,
                  q.FieldByName(QStringLiteral("pnmr")).AsString());
}

// The marker label points at the row of the latest result.
void moveRunMarkerTo(TForm1& f, QWidget* rowCaption) {
    // Only y changes. It is the row caption's origin mapped into Label24's parent. For example,
    // Label14 at y 1 in Panel24 at y 166 gives 167, Label24's starting place.
    f.Label24->move(f.Label24->x(), rowCaption->mapTo(f.Label24->parentWidget(), QPoint(0, 0)).y());
}

// ListBox5 holds the measured times not yet assigned; empty means none are waiting.
bool noTimesWaiting(TForm1& f) { return f.ListBox5->Items().count() == 0; }

// The start status is written again by each later run that has a time, so the latest run decides
// it. It is set only while no times are waiting.
void showTraining(TForm1& f, double traing, const QString& text) {
    if (noTimesWaiting(f)) setStartStatus(QStringLiteral("am Start zum Trainingslauf"));
    if (traing > 0) {
        if (noTimesWaiting(f)) setStartStatus(QStringLiteral("am Start zum 1. Wertungslauf"));
        setRunTexts(f.Label5, text, [](TForm6& info) { return info.Label4; });
        f.Label14->setVisible(true);
        moveRunMarkerTo(f, f.Label14);
    } else {
        setRunTexts(f.Label5, QString(), [](TForm6& info) { return info.Label4; });
    }
}

void showRun1(TForm1& f, double lauf1, const QString& text) {
    if (lauf1 > 0) {
        // "2. Wertungslauf" is shown only while the still-to-drive list still has at least one
        // line.
        if (noTimesWaiting(f) && f.ListBox2->Items().count() >= 1)
            setStartStatus(QStringLiteral("am Start zum 2. Wertungslauf"));
        setRunTexts(f.Label6, text, [](TForm6& info) { return info.Label5; });
        onInfoScreen([](TForm6& info) { info.Timer2->stop(); });
        f.Label13->setVisible(true);
        moveRunMarkerTo(f, f.Label13);
    } else {
        setRunTexts(f.Label6, QString(), [](TForm6& info) { return info.Label5; });
    }
}

void showRun2(TForm1& f, double lauf2, const QString& text) {
    if (lauf2 > 0) {
        setRunTexts(f.Label7, text, [](TForm6& info) { return info.Label6; });
        onInfoScreen([](TForm6& info) { info.Timer3->stop(); });
        f.Label12->setVisible(true);
        // After run 2 the marker moves to the total row (Label46), not to the run 2 row.
        moveRunMarkerTo(f, f.Label46);
    } else {
        setRunTexts(f.Label7, QString(), [](TForm6& info) { return info.Label6; });
    }
}

// The marker is made visible on every load; for a participant going to training, applyRunState
// then empties its caption.
void showTotal(TForm1& f, double gesamt, const QString& text) {
    setRunTexts(f.Label10, gesamt > 0 ? text : QString(), [](TForm6& info) { return info.Label11; });
    if (gesamt > 0) f.Label46->setVisible(true);
    f.Label24->setVisible(true);
}

// An empty run code leaves pub_lauf as it was. The switch then adds one step per run: training
// clears the marker, run 2 shows the interim standings, and a finished participant resets
// pub_listenzeit.
void applyRunState(TForm1& f, runlogic::NextRun run) {
    const runlogic::RunStateView view = runlogic::runStateView(run);
    f.Label9->setCaption(view.label9);
    if (!view.runCode.isEmpty()) pub_lauf = view.runCode;
    pub_sortfeld = view.sortField;
    pub_listtitel = view.listTitle;
    switch (run) {
        case runlogic::NextRun::Training: f.Label24->setCaption(QString()); break;
        case runlogic::NextRun::Run2: f.zeigeZwischenstand(); break;
        case runlogic::NextRun::Finished: pub_listenzeit = 0; break;
        case runlogic::NextRun::Run1: break;
    }
}

}  // namespace

// With Edit1 empty, the previous pub_startnr is loaded again; text that is not a number loads
// start number 0 and is logged. If the row cannot be located, nothing on the window changes.
void TForm1::ergebnII() {
    if (!Edit1->Text().isEmpty()) {
        const std::optional<int> startnr = runlogic::wholeNumber(Edit1->Text());
        pub_startnr = startnr.value_or(0);
        if (!startnr) logs::logError(QStringLiteral("Fehler: ergebnII_1"));
    }
    loggedStep("Fehler: ergebnII_2", [this] { runlogic::openParticipant(*Query1, pub_startnr); });
    if (!Query1->Locate(QStringLiteral("startnr"), pub_startnr)) return;

    waehleListBox2Startnr(Edit1->Text().trimmed());
    pub_pnmr = int(Query1->FieldByName(QStringLiteral("pnmr")).AsInteger());
    pub_clnr = int(Query1->FieldByName(QStringLiteral("clubnummer")).AsInteger());
    pub_klasse = int(Query1->FieldByName(QStringLiteral("klasse")).AsInteger());
    showLoadedDriver(*this, Query1->FieldByName(QStringLiteral("startnr")).AsString());

    // The info screen's Label24 is reset to "0:00" for each loaded participant.
    onInfoScreen([](TForm6& info) { info.Label24->setCaption(QStringLiteral("0:00")); });
    const runlogic::LoadedResults r = runlogic::readResults(*Query1);
    // showTraining is the only display step not wrapped in loggedStep, so its failure leaves
    // ergebnII. A failure in a later step is logged, and the following steps still run.
    showTraining(*this, r.traing, runlogic::runText(r.training, r.straftr));
    loggedStep("Fehler: ergebnII_4", [&] { showRun1(*this, r.lauf1, runlogic::runText(r.zeit1, r.straf1)); });
    loggedStep("Fehler: ergebnII_5", [&] { showRun2(*this, r.lauf2, runlogic::runText(r.zeit2, r.straf2)); });
    loggedStep("Fehler: ergebnII_6",
               [&] { showTotal(*this, r.gesamt, runlogic::totalText(r.gesamt, r.straf1, r.straf2)); });
    // The next run is derived from the same results just shown, so the label, sort field and list
    // title match the rows on screen.
    loggedStep("Fehler: ergebnII_8", [&] { applyRunState(*this, runlogic::nextRun(r.traing, r.lauf1, r.lauf2)); });
}
