// Scoring-state changes and deletions of the main window: out of the
// scoring, excluded, back into the scoring, class change, deleting a
// participant, a class's times, the whole day, and a start number without
// a driver. Each acts on the participant shown (start number in Label8);
// afterwards every list and the fastest run of the day are read anew.
#include "windows/mainwindow/mainwindow.h"

#include "core/correction/correctionfields.h"
#include "core/correction/scoringchanges.h"
#include "core/data/exclusive.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"

namespace {

int shownStartNumber(const TForm1& form) { return correction::startNumberOf(form.Label8->Caption()); }

void focusStartNumber(TForm1& form) {
    ui::setFocus(form.Edit1);
    form.Edit1->SelectAll();
}

void markTotal(TForm1& form, double code) {
    pub_sortfeld = QStringLiteral("gesamt");
    pub_startnr = shownStartNumber(form);
    correction::setTotalCode(*form.Query1, pub_startnr, code);
    form.refreshStoredResults();
}

void changeClassOfShown(TForm1& form, int klasse) {
    pub_startnr = shownStartNumber(form);
    if (correction::changeClass(*form.Query1, pub_startnr, klasse)) pub_klasse = klasse;
    form.ergebnII();
    // The overall and ladies' rankings show the class too.
    form.refreshStoredResults();
}

// The class is shown before its times are cleared, so that the operator
// sees what he is about to lose while he is asked.
void clearTimesOfClass(TForm1& form, int klasse) {
    pub_sortfeld = QStringLiteral("gesamt");
    pub_klasse = klasse;
    form.lb1result(pub_sortfeld);
    form.lb2result();
    form.zeitenLoeschen(klasse);
}

void clearCaptions(std::initializer_list<ui::Label*> labels) {
    for (ui::Label* label : labels) label->setCaption(QString());
}

// No other program may hold the participants' table while the day is
// deleted; checked before anything is deleted, so a refusal leaves the day
// whole.
void requireExclusiveParticipants(TForm1& form) {
    try {
        form.Table1->setTableName(QStringLiteral("teilnehmer.dbf"));
        pruefeExklusiv(*form.Table1);
    } catch (const dbase::EDatabaseError& e) {
        throw dbase::EDatabaseError(QStringLiteral("Die Tageswertung wurde nicht gelöscht. ") + e.message());
    }
}

}  // namespace

void TForm1::ausWertung() { markTotal(*this, correction::outOfScoring); }

void TForm1::wertungsAusschluss() {
    markTotal(*this, correction::excluded);
    ui::setFocus(Edit1);
}

void TForm1::inWertungZurueck() {
    pub_startnr = shownStartNumber(*this);
    correction::restoreTotal(*Query1, pub_startnr);
    refreshStoredResults();
    ui::setFocus(Edit1);
}

void TForm1::ausWertungnehmen1Click() { ausWertung(); }
void TForm1::WertungsAusschluss1Click() { wertungsAusschluss(); }
void TForm1::inWertungzurck1Click() { inWertungZurueck(); }

void TForm1::Klasse12Click() { changeClassOfShown(*this, 1); }
void TForm1::Klasse23Click() { changeClassOfShown(*this, 2); }
void TForm1::Klasse33Click() { changeClassOfShown(*this, 3); }
void TForm1::Klasse43Click() { changeClassOfShown(*this, 4); }
void TForm1::Klasse53Click() { changeClassOfShown(*this, 5); }
void TForm1::Klasse65Click() { changeClassOfShown(*this, 6); }

// The participant deleted is the one shown and named in the question, never
// a number merely typed into the start-number field.
void TForm1::Teilnehmerlschen1Click() {
    const int startnr = shownStartNumber(*this);
    if (!ui::dialogs().yesNoDefaultNo(correction::deleteParticipantQuestion(Label1->Caption()), ui::MsgType::Warning))
        return;
    correction::deleteParticipant(*Query1, startnr);
    refreshStoredResults();
    clearCaptions({Label1, Label4, Label33, Label5, Label6, Label7, Label10, Label12, Label13, Label14, Label24,
                   Label32, Label46});
    Label8->hide();
    Edit1->setText(QStringLiteral("0"));
    focusStartNumber(*this);
}

void TForm1::zeitenLoeschen(int klasse) {
    if (!ui::dialogs().yesNoDefaultNo(correction::clearClassQuestion(klasse), ui::MsgType::Warning)) return;
    correction::clearClassTimes(*Query1, klasse);
    refreshStoredResults();
}

void TForm1::Klasse13Click() { clearTimesOfClass(*this, 1); }
void TForm1::Klasse26Click() { clearTimesOfClass(*this, 2); }
void TForm1::Klasse36Click() { clearTimesOfClass(*this, 3); }
void TForm1::Klasse46Click() { clearTimesOfClass(*this, 4); }
void TForm1::Klasse56Click() { clearTimesOfClass(*this, 5); }
void TForm1::Klasse64Click() { clearTimesOfClass(*this, 6); }

void TForm1::clearShownParticipant() {
    clearCaptions({Label1, Label4, Label33, Label53, Label8, Label10, Label7, Label6, Label5});
}

void TForm1::Tageswertunglschen1Click() {
    setColor(ui::clRed);
    if (!ui::dialogs().yesNoDefaultNo(correction::deleteDayQuestion(), ui::MsgType::Warning)) {
        setColor(ui::clBtnFace);
        return;
    }
    Query1->Close();
    try {
        requireExclusiveParticipants(*this);
    } catch (...) {
        setColor(ui::clBtnFace);
        throw;
    }
    correction::deleteAllParticipants(*Query1);
    refreshStoredResults();
    Query1->Close();
    setColor(ui::clBtnFace);
    clearShownParticipant();
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("00,00"));
    Edit4->setText(QStringLiteral("0"));
}

// The red panel names a start number whose driver is missing; it is deleted
// without a question, as the panel's button says.
void TForm1::Button1Click() {
    correction::deleteStartNumber(*Query1, correction::startNumberOf(Label49->Caption()));
    refreshStoredResults();
    focusStartNumber(*this);
}
