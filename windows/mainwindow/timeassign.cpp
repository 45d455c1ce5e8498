// Assigning a received time to a start number, the list of received times
// with its keys, the reuse list and the subtraction of a previous clock
// reading.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/receivedtime.h"
#include "core/lists/reuselist.h"
#include "core/lists/startnumber.h"
#include "core/logs/logs.h"
#include "core/timetext/timetext.h"
#include "platform/shell/documents.h"
#include "platform/ui/dialogs.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace {

const QString finished = QStringLiteral("Fertig!");

bool deviceConnected() { return pub_uhrverbunden == 1; }

void focusSelected(ui::Edit* field) {
    ui::setFocus(field);
    field->SelectAll();
}

// Moves a received time to the reuse list.
void retire(const QString& time) { lists::retireTime(pub_backlist, time); }

}  // namespace

void TForm1::zeitUebernehmen() {
    const QString s = Edit1->Text().trimmed();
    Panel5->hide();
    if (s.isEmpty()) {
        ui::dialogs().information(QStringLiteral("Eine Startnummer muss angegeben werden!!"));
        return;
    }
    ergebnII();
    if (deviceConnected()) {
        const int i = ListBox5->ItemIndex();
        if (i < 0) {
            ListBox5->setColor(ui::clYellow);
            focusSelected(Edit1);
        } else if (s == QLatin1String("0")) {
            // No participant: the time is discarded, but can be brought back.
            dropAssignedTime();
            retire(ListBox5->Items().text(i));
            ListBox5->Items().remove(i);
            ListBox5->setItemIndex(0);
            ui::setFocus(Edit1);
            Edit1->setText(QString());
        } else {
            const QString line = ListBox5->Items().text(i);
            const lists::MinutesSeconds time = lists::assignedTime(line);
            dropAssignedTime();
            Edit2->setText(time.minutes);
            Edit3->setText(time.seconds);
            assignTime(line, ListBox5->ItemIndex(), false);
            ui::setFocus(Edit4);
        }
    } else if (Label9->Caption() == finished || s == QLatin1String("0")) {
        focusSelected(Edit1);
    } else {
        ui::setFocus(Edit2);
    }
    Label9->show();
    Label8->show();

    const std::optional<int> number = lists::startNumberValue(s);
    if (!number)
        throw std::invalid_argument(QStringLiteral("„%1“ ist keine gültige Startnummer.").arg(s).toStdString());
    if (*number <= 0) return;
    if (!startnummerVorhanden(s)) {
        Form12->Show();
        return;
    }
    if (ListBox5->isHidden()) {
        ergebnII();
    } else {
        Timer9->start();
        panel_name->setColor(ui::clLime);
    }
    Edit1->SelectAll();
    if (Label9->Caption() == finished) {
        ergebnis();
        ergebnII();
    }
}

bool TForm1::startnummerVorhanden(const QString& startnr) {
    const std::optional<int> wanted = lists::startNumberValue(startnr);
    if (!wanted || *wanted <= 0) return false;
    return lists::startNumberStored(*Query1, *wanted);
}

void TForm1::zeitVerwerfen() {
    if (TForm6* info = Form6)
        for (ui::Label* l : {info->Label4, info->Label5, info->Label6}) l->setCaption(QString());
    retireAssignedTime();
    if (deviceConnected() && ListBox5->count() > 0) {
        Panel27->show();
        Timer8->start();
    }
    Label51->setCaption(Edit2->Text().trimmed() + ':' + Edit3->Text().trimmed());
    Button4->setEnabled(false);
}

void TForm1::assignTime(const QString& line, int row, bool takenOut) {
    assignedTime_ = AssignedTime{line, row, takenOut, false};
}

// The stored time leaves the list for the reuse list. A time typed over the
// assigned one leaves the received line waiting in the list; any other line
// is never touched, whatever was selected or arrived since.
void TForm1::retireAssignedTime() {
    if (!assignedTime_) return;
    const AssignedTime assigned = *assignedTime_;
    assignedTime_.reset();
    if (assigned.takenOut) return retire(assigned.line);
    if (assigned.typedOver) return;
    const int row = lists::assignedTimeRow(ListBox5->Items().all(), assigned.line, assigned.row);
    if (row < 0) return;
    retire(assigned.line);
    ListBox5->Items().remove(row);
}

// The fields no longer hold the assigned time: a line taken out of the list
// goes back where it was, so that no received time is lost.
void TForm1::dropAssignedTime() {
    if (!assignedTime_) return;
    const AssignedTime assigned = *assignedTime_;
    assignedTime_.reset();
    if (!assigned.takenOut) return;
    const int row = std::clamp(assigned.row, 0, ListBox5->count());
    ListBox5->Items().insert(row, assigned.line);
}

// A run that was not stored keeps its time: the fields and the penalty stay
// as typed, a line taken out of the list goes back and is selected, and the
// start number is selected for correction.
void TForm1::keepTimeOfRefusedStore() {
    const QString penalty = Edit4->Text();
    focusSelected(Edit1);
    Edit4->setText(penalty);
    if (assignedTime_ && assignedTime_->takenOut) {
        const AssignedTime taken = *assignedTime_;
        dropAssignedTime();  // back into the list, where it stays assigned
        assignTime(taken.line, std::clamp(taken.row, 0, ListBox5->count() - 1), false);
    }
    if (assignedTime_) {
        const int row = lists::assignedTimeRow(ListBox5->Items().all(), assignedTime_->line, assignedTime_->row);
        if (row >= 0) ListBox5->setItemIndex(row);
    }
}

void TForm1::Zeitwiederverwenden1Click() {
    if (!deviceConnected()) return;
    const std::optional<QString> time = lists::recallTime(pub_backlist);
    if (!time) return;
    ListBox5->Items().insert(0, *time);
    ListBox5->setItemIndex(0);
}

void TForm1::Edit1KeyDown(int& Key, Qt::KeyboardModifiers) {
    const int count = ListBox5->count();
    switch (Key) {
        case Qt::Key_Escape:
            if (ListBox5->ItemIndex() >= 0) ListBox5->Items().remove(ListBox5->ItemIndex());
            Edit1->SelectAll();
            Panel22->setColor(ui::clGreen);
            Panel22->setCaption(QStringLiteral("gestartet"));
            if (ListBox5->count() > 0) ListBox5->setItemIndex(ListBox5->count() - 1);
            break;
        case Qt::Key_Backspace: Edit1->setText(QString()); break;
        case Qt::Key_Up:
            if (count > 1) ListBox5->setItemIndex(ListBox5->ItemIndex() - 1);
            Edit1->SelectAll();
            break;
        case Qt::Key_Down:
            if (count > 1 && ListBox5->ItemIndex() < count - 1) ListBox5->setItemIndex(ListBox5->ItemIndex() + 1);
            Edit1->SelectAll();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter: zeitUebernehmen(); break;
        default: break;
    }
}

void TForm1::Edit1Enter() {
    setKeyPreview(false);
    if (ListBox5->count() > 0) ListBox5->setItemIndex(0);
    if (Label9->Caption().trimmed() != finished) {
        starteLaufTimer();
        return;
    }
    for (QTimer* t : {Timer5, Timer6, Timer7}) t->stop();
    for (ui::Panel* p : {Panel24, Panel25, Panel26}) p->setColor(ui::clBtnFace);
}

// Leaving the start-number field changes nothing.
void TForm1::Edit1Exit() {}

void TForm1::ListBox5KeyDown(int& Key, Qt::KeyboardModifiers) {
    const int i = ListBox5->ItemIndex();
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        if (i < 0) return;
        const QString line = ListBox5->Items().text(i);
        const lists::MinutesSeconds time = lists::takenTime(line);
        dropAssignedTime();
        const int row = ListBox5->ItemIndex();  // a line put back may have moved it
        Edit2->setText(time.minutes);
        Edit3->setText(time.seconds);
        ListBox5->Items().remove(row);
        assignTime(line, row, true);
        focusSelected(Edit4);
    } else if (Key == Qt::Key_Escape) {
        if (i >= 0) ListBox5->Items().remove(i);
        const int left = ListBox5->count();
        if (left > 0) ListBox5->setItemIndex(left - 1);
        if (left == 1) ui::setFocus(Edit1);
    }
}

void TForm1::Button4Click() {
    const double received = lists::requireCommaNumber(Edit2->Text()) * 60 + lists::requireCommaNumber(Edit3->Text());
    pub_vorzeit = lists::labelTimeSeconds(Label51->Caption());
    const double d = received - pub_vorzeit;
    if (d <= 0) {
        // A clock that was reset after all gives no running time to keep.
        ui::dialogs().warning(QStringLiteral("Die vorher eingetragene Zeit ") + Label51->Caption() +
                              QStringLiteral(" ist nicht kleiner als die empfangene Zeit ") + Edit2->Text() + ':' +
                              Edit3->Text() + QStringLiteral(" - es wird nichts abgezogen."));
    } else {
        const QString text = zeitstring(d);
        // Yes shortens the received time for good: a Return by habit keeps it.
        if (ui::dialogs().yesNoDefaultNo(
                lists::subtractionQuestion(Edit2->Text(), Edit3->Text(), Label51->Caption(), text),
                ui::MsgType::Information)) {
            const lists::MinutesSeconds parts = lists::splitTimeText(text);
            Edit2->setText(parts.minutes);
            Edit3->setText(parts.seconds);
        }
    }
    ui::setFocus(Edit4);
    Button4->setEnabled(false);
}

void TForm1::Button5Click() { oeffneMitNotepad(logs::timeStripLogPath()); }

void TForm1::Timer8Timer() {
    Panel27->hide();
    Timer8->stop();
}

void TForm1::Timer9Timer() {
    Timer9->stop();
    panel_name->setColor(ui::clBtnFace);
    ergebnII();
}
