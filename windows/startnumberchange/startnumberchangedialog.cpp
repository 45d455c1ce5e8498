/*
 * Shows the main window's current participant, read from its labels, and renumbers him when the
 * operator leaves the new-number field. The change itself is done by changes::changeStartNumber on
 * the main window's query. A number that is not positive or is already taken shows a message and
 * keeps the dialog open. An old number that cannot be found ends the change silently. On success
 * the main window's labels are updated, the dialog closes and the main window reloads the
 * participant.
 */
#include "windows/startnumberchange/startnumberchangedialog.h"

#include "core/data/mainstate.h"
#include "entry/changes/participantchanges.h"
#include "entry/participant/startnumbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>

TForm15::TForm15(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    // Leaving the field runs the change, and Enter also leaves it because it moves focus on to
    // Edit2.
    Edit1->OnExit = [this] { Edit1Change(); };
    QB_NAME_OBJECTS(Label1, Label2, Label3, Label4, Label5, Edit1, Edit2);
    runFormCreate();
}

void TForm15::buildLayout() {
    setCaption(QStringLiteral("Startnummer ändern"));
    setKeyPreview(true);
    // Enter moves focus and Escape closes the dialog.
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    Label2 = new ui::Label(client());
    Label3 = new ui::Label(client());
    Label4 = new ui::Label(QStringLiteral("Bisherige Startnr.:"), client());
    Label5 = new ui::Label(client());
    Label1 = new ui::Label(QStringLiteral("Neue Startnummer: "), client());
    Edit1 = new ui::Edit(client());
    Edit2 = new ui::Edit(client());
    // The participant's name and current number are shown bold.
    for (ui::Label* l : {Label2, Label5}) l->setBold(true);
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(Label3, 1, 0, 1, 2);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Label5, 2, 1);
    grid->addWidget(Label1, 3, 0);
    grid->addWidget(Edit1, 3, 1);
    grid->addWidget(Edit2, 4, 1);
    QWidget::setTabOrder(Edit1, Edit2);
    resize(300, 170);
}

void TForm15::FormActivate() {
    Label2->setCaption(Form1->Label1->Caption());
    Label3->setCaption(Form1->Label4->Caption());
    Label5->setCaption(Form1->Label8->Caption());
    // The field starts out holding the current number.
    Edit1->setText(Form1->Label8->Caption());
    ui::setFocus(Edit1);
}

void TForm15::Edit1Change() {
    // The old number comes from the main window's start-number label, and pnmr comes from its
    // Label32. All three values are read as whole numbers.
    const int oldNumber = changes::wholeNumberOf(Form1->Label8->Caption());
    const int pnmr = changes::wholeNumberOf(Form1->Label32->Caption());
    const int newNumber = changes::wholeNumberOf(Edit1->Text());
    switch (changes::changeStartNumber(*Form1->Query1, oldNumber, pnmr, newNumber)) {
        case changes::StartNumberChange::NotPositive:
            ui::dialogs().information(
                participant::startNumberRefusedText(participant::StartNumberRefusal::NotPositive, Edit1->Text()));
            return;
        case changes::StartNumberChange::Taken:
            ui::dialogs().information(
                participant::startNumberRefusedText(participant::StartNumberRefusal::Taken, Edit1->Text()));
            return;
        // Nothing is shown when the old number cannot be found.
        case changes::StartNumberChange::OldNotFound: return;
        case changes::StartNumberChange::Changed: break;
    }
    // "0" is the number the lists are rebuilt with, as the note on refreshMainWindow explains.
    Form1->Edit1->setText(QStringLiteral("0"));
    Form1->Label8->setCaption(QString::number(newNumber));
    Close();
    refreshMainWindow(newNumber);
}

// The participant is reloaded under his new number: loaded under the "0"
// that the lists are rebuilt with, he would give way to a participant whose
// number is 0 (a class whose numbers were cleared).
void TForm15::refreshMainWindow(int startnr) {
    // The participant is reloaded under his new number first, and the stored results are refreshed
    // after that.
    Form1->Edit1->setText(QString::number(startnr));
    Form1->ergebnII();
    Form1->refreshStoredResults();
}
