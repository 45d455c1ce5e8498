// Storing a run: the four entry fields and their keys, the seconds check,
// and F4exit, which writes the training, run 1 or run 2 of the participant
// and refreshes what shows it.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "core/runlogic/numbers.h"
#include "core/runlogic/runstate.h"
#include "core/runlogic/runstore.h"
#include "core/runlogic/seconds.h"
#include "core/timetext/timetext.h"
#include "platform/ui/dialogs.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/loggedstep.h"
#include "windows/mainwindow/namesearch.h"

#include <QTimer>
#include <utility>

namespace {

const QString secondsError = QStringLiteral("Fehler!");

// A refused or failed store keeps the penalty typed: the focus leaving the
// penalty field on the way back to the start number does not reset it.
// The window may get the focus back only after the message box is gone, so
// the exit can come late; entering the field again ends the keeping.
bool penaltyKept = false;

bool allowedInTimeField(QChar key) {
    return key.isDigit() || key == QLatin1Char(',') || key == QLatin1Char('\b') || key == QLatin1Char('\r') ||
           key == QLatin1Char('\x1b');
}

// The seconds field stays the place of the entry until its text can be
// stored: the run-state label says so, and the operator corrects it there.
void refuseSeconds(TForm1& f) {
    f.Label9->setCaption(secondsError);
    ui::setFocus(f.Edit3);
}

void lowerFastestRun(TForm1& f, double result) {
    if (result <= 0 || result >= pub_bestzeit) return;
    pub_bestzeit = result;
    f.Label36->setCaption(f.Label1->Caption());
    f.Label38->setCaption(zeitstring(result));
}

// The numbered log text of a store that failed, by run code.
const char* storeFailureLogText(const QString& runCode) {
    if (runCode == runlogic::trainingCode) return "Fehler f4_3 - procedure F4exit_3 ";
    if (runCode == runlogic::run1Code) return "fatal Fehler 60b - edit4.exit Zeitumrechnung nach Lauf 1";
    return "fatal Fehler 60c - edit4.exit Zeitumrechnung nach Lauf 2";
}

void afterStored(TForm1& f, const runlogic::RunEntry& run) {
    if (pub_lauf == runlogic::trainingCode) {
        pub_listtitel = QStringLiteral("Trainingsergebnis");
        schreibeZeitprotokoll(
            runlogic::trainingLogText(f.Edit2->Text(), f.Edit3->Text(), f.Edit4->Text(), f.Edit1->Text()));
        return;
    }
    lowerFastestRun(f, run.result);
    if (pub_lauf == runlogic::run1Code) {
        pub_listtitel = QStringLiteral("Zwischenstand nach Lauf 1:");
        pub_sortfeld = QStringLiteral("lauf_1");
    }
}

// Writes the run; the operator is told why when it was not stored.
bool storeEntered(TForm1& f, int startnr, const runlogic::RunEntry& run) {
    const runlogic::StoreOutcome outcome = runlogic::storeRun(*f.Query1, pub_lauf, startnr, run);
    switch (outcome.result) {
        case runlogic::StoreResult::Stored:
            loggedStep(storeFailureLogText(pub_lauf), [&] { afterStored(f, run); });
            break;
        case runlogic::StoreResult::Refused: ui::dialogs().warning(outcome.message); break;
        case runlogic::StoreResult::Failed:
            logs::logError(QString::fromUtf8(storeFailureLogText(pub_lauf)) + outcome.message);
            ui::dialogs().error(outcome.message);
            break;
        case runlogic::StoreResult::NothingToStore: break;
    }
    if (pub_lauf == runlogic::run2Code && outcome.result != runlogic::StoreResult::NothingToStore)
        loggedStep(storeFailureLogText(pub_lauf), [&] {
            pub_listtitel = QStringLiteral("vorläufiges Gesamtergebnis");
            pub_sortfeld = QStringLiteral("gesamt");
            f.ergebnis();
        });
    return outcome.result == runlogic::StoreResult::Stored;
}

void stopRunBlinkers(TForm1& f) {
    for (QTimer* t : {f.Timer5, f.Timer6, f.Timer7}) t->stop();
    for (ui::Panel* p : {f.Panel24, f.Panel25, f.Panel26}) p->setColor(ui::clBtnFace);
}

}  // namespace

bool TForm1::F4exit() {
    if (Edit4->Text() == QStringLiteral("x")) {
        ui::setFocus(Edit4);
        Panel9->hide();
        return false;
    }
    const std::optional<int> startnr = runlogic::wholeNumber(Edit1->Text());
    if (!startnr) logs::logError(QStringLiteral("Fehler f4_1 - procedure F4exit_1 "));
    if (Edit4->Text().isEmpty()) Edit4->setText(QStringLiteral("0"));
    runlogic::RunEntry run;
    if (const auto typed = runlogic::readRunEntry(Edit2->Text(), Edit3->Text(), Edit4->Text())) {
        run = *typed;
        pub_vorzeit = 0;
    } else {
        logs::logError(QStringLiteral("Fehler f4_2 - procedure F4exit_2 "));
    }
    const bool stored = storeEntered(*this, startnr.value_or(0), run);
    stopRunBlinkers(*this);
    ergebnII();
    lb1result(pub_sortfeld);
    lb2result();
    Panel9->hide();
    return stored;
}

void TForm1::pruefeSekunden() {
    try {
        const runlogic::SecondsCheck check = runlogic::normaliseSeconds(Edit3->Text());
        if (check.error) {
            Label9->setCaption(secondsError);
            ui::setFocus(Edit3);
        } else {
            Edit3->setText(check.text);
        }
        if (Form6) {
            for (ui::Label* l : {Form6->Label4, Form6->Label5, Form6->Label6}) l->setCaption(QString());
            for (ui::Label* l : {Form6->Label7, Form6->Label8, Form6->Label9}) l->setColor(ui::clBtnFace);
        }
    } catch (const std::exception&) {
        logs::logError(QStringLiteral("Fehler 54 - Eingabekontrolle für Sekunden"));
    }
}

void TForm1::Edit1KeyPress(QChar& Key) {
    if (Key == QLatin1Char('\r')) {
        Key = QChar(0);
        return;
    }
    if (allowedInTimeField(Key)) return;
    const QString startText = Key.isLower() ? QString(Key.toUpper()) : QString(Key);
    Key = QChar(0);
    namesearch::open(startText);
}

void TForm1::Edit3KeyPress(QChar& Key) {
    if (allowedInTimeField(Key)) return;
    const QChar refused = Key;
    Key = QChar(0);
    ui::dialogs().information(
        QString(refused) +
        QStringLiteral(
            " ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist..."));
}

void TForm1::Edit2KeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) {
        ui::setFocus(Edit1);
        pub_listenzeit = 1;
        return;
    }
    pub_listenzeit = 0;
    if (Key == Qt::Key_Return) ui::setFocus(Edit3);
}

// One minute digit, then the seconds; whoever fills the fields sets the
// focus it wants afterwards.
void TForm1::Edit2Change() { ui::setFocus(Edit3); }

void TForm1::Edit2Enter() {
    if (Edit1->Text().isEmpty()) Edit1->setText(QStringLiteral("0"));
}

void TForm1::Edit2Exit() {
    if (Edit2->Text().isEmpty() || Edit2->Text() == QStringLiteral(" ")) Edit2->setText(QStringLiteral("0"));
}

void TForm1::Edit3KeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) {
        ui::setFocus(Edit1);
        pub_listenzeit = 1;
        return;
    }
    pub_listenzeit = 0;
    if (Key != Qt::Key_Return) return;
    // After a format error the entry stays in the seconds field until the
    // text is one that can be stored.
    const bool formatError = runlogic::normaliseSeconds(Edit3->Text()).error;
    pruefeSekunden();
    if (!formatError && runlogic::secondsAcceptable(Edit3->Text()))
        ui::setFocus(Edit4);
    else
        refuseSeconds(*this);
}

void TForm1::Edit4KeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) {
        dropAssignedTime();
        Edit2->setText(QStringLiteral("0"));
        Edit3->setText(QStringLiteral("00,00"));
        ui::setFocus(Edit1);
        return;
    }
    if (Key != Qt::Key_Return) return;
    // The seconds may have been left unconfirmed (the mouse moves the focus
    // past the check); a text that is no seconds value is never stored, and
    // the penalty typed stays for the corrected seconds.
    if (!runlogic::secondsAcceptable(Edit3->Text())) {
        const QString penalty = Edit4->Text();
        refuseSeconds(*this);
        Edit4->setText(penalty);
        return;
    }
    // The received time is retired only once the run is stored. A refused or
    // failed store keeps the whole entry, start number and penalty included,
    // whatever the refreshed lists did to the fields meanwhile (a participant
    // without driver puts his own start number there), so that Return after
    // the cause is mended stores the run as it was typed.
    const QString startnr = Edit1->Text();
    const QString penalty = Edit4->Text();
    // After a run 2 the next driver proposed may be one still to drive his
    // run 2: his interim standings then take the overall list's place.
    const OverallListLater overallLater(*this);
    const auto keepEntry = [&] {
        Edit1->setText(startnr);
        Edit4->setText(penalty);
        penaltyKept = true;
        keepTimeOfRefusedStore();
    };
    bool stored = false;
    try {
        stored = F4exit();
    } catch (...) {
        // A refresh that failed after the store (the table unreadable) is
        // reported by the caller; the entry stays all the same.
        keepEntry();
        throw;
    }
    if (!stored) {
        if (penalty != QStringLiteral("x")) keepEntry();
        return;
    }
    zeitVerwerfen();
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("00,00"));
    ui::setFocus(Edit1);
    Edit1->SelectAll();
    waehleListBox2Startnr(Edit1->Text());
    Edit1->setText(QString());
    ui::setFocus(Edit1);
    bestimmeLauf();
}

void TForm1::Edit4Enter() {
    penaltyKept = false;
    if (Label51->Caption() != QStringLiteral("-")) Button4->setEnabled(true);
}

void TForm1::Edit4Exit() {
    pub_listenzeit = 1;
    if (!std::exchange(penaltyKept, false)) Edit4->setText(QStringLiteral("0"));
    Panel22->setColor(ui::clBtnFace);
    Panel22->setCaption(QStringLiteral("warte auf Start"));
}

void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) ui::setFocus(Edit1);
}

void TForm1::FormKeyPress(QChar&) {}

bool TForm1::ApplicationEvents1Message(QWidget* focused, int key) {
    const bool entryField = focused == Edit1 || focused == Edit2 || focused == Edit3 || focused == Edit4;
    if (key != Qt::Key_Tab || !entryField) return false;
    ui::dialogs().information(QStringLiteral("zur Zeit- und Datenerfassung bitte ausschließlich \n\rbenutzen!"));
    return true;
}

void TForm1::Minutenberspringen1Click() {}

// The item is checkable: choosing it toggles its check mark, which nothing reads.
void TForm1::Minutenkonstant1Click() {}

void TForm1::CheckBox2Click() { ui::setFocus(Edit4); }
