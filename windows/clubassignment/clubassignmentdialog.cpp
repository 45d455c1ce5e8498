/*
 * Lets the operator pick a club from the list of all clubs and gives it to one driver. offerClubs
 * resets the dialog, keeps the driver number in the hidden Label3 and fills the list from
 * changes::clubLines, keeping the same ClubLine records in clubs_. A click copies the chosen
 * club's number from clubs_ into the hidden Label5 and enables the button. Button1Click reads both
 * hidden labels back as numbers, calls changes::assignClub, closes this dialog and the name
 * correction, and refreshes the main window. The hidden labels carry the state between these
 * steps, so offerClubs must run before any click counts.
 */
#include "windows/clubassignment/clubassignmentdialog.h"

#include "entry/changes/participantchanges.h"
#include "platform/ui/objectnames.h"
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace {

const char* const helpText =
    "Anderen Club zuweisen - so gehts:\n"
    "\n"
    "1. Rechts in der Liste Club anklicken\n"
    "2. Prüfen ob der gewünschte Club in roter \n"
    "    Schrift unter dem Namen des \n"
    "    Teilnehmers aufgeführt ist\n"
    "3. Schaltfläche \"Club zuweisen\" drücken\n"
    "\n"
    "oder noch einfacher:\n"
    "\n"
    "In der Liste den gewünschten Club mit \n"
    "Doppelklick auswählen ";

// Shown in red in Label4 until a club is clicked; offerClubs puts it back at every opening.
const QString noClubYet = QStringLiteral("bitte aus Liste Club auswählen ");

}  // namespace

TForm13::TForm13(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
    Button1->OnClick = [this] { Button1Click(); };
    QB_NAME_OBJECTS(Label1, Label2, Label4, Label5, Label3, Button1, ListBox1, Memo1);
    runFormCreate();
}

void TForm13::buildLayout() {
    setCaption(QStringLiteral("Teilnehmer einen anderen Club zuweisen..."));
    auto* grid = new QGridLayout(client());
    Label2 = new ui::Label(client());
    Label2->setBold(true);
    Label4 = new ui::Label(noClubYet, client());
    Label4->setFontColor(ui::clRed);
    Label5 = new ui::Label(client());
    Label3 = new ui::Label(client());
    // Label5 and Label3 are never shown: they only carry the club number and the driver number
    // from offerClubs and ListBox1Click to Button1Click.
    Label5->hide();
    Label3->hide();
    Button1 = new ui::Button(QStringLiteral("Club zuweisen"), client());
    Memo1 = new QPlainTextEdit(QString::fromUtf8(helpText), client());
    Memo1->setReadOnly(true);
    // With no focus policy the help text is skipped when tabbing and cannot take the cursor.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Label1 = new ui::Label(QStringLiteral("Club durch Anklicken auswählen..."), client());
    ListBox1 = new ui::ListBox(client());
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(Button1, 2, 0);
    grid->addWidget(Memo1, 3, 0);
    grid->addWidget(Label1, 0, 1);
    // The list spans rows 1 to 3 of the second column, beside the club name, the button and the
    // help text.
    grid->addWidget(ListBox1, 1, 1, 3, 1);
    resize(560, 360);
}

// The choice of an earlier opening is forgotten: only a club clicked in
// this one can be assigned.
void TForm13::offerClubs(const QString& participantName, int pnmr) {
    ListBox1->Items().clear();
    Label2->setCaption(participantName);
    Label4->setCaption(noClubYet);
    Label3->setCaption(QString::number(pnmr));
    Label5->setCaption(QString());
    // Kept off until a valid row is clicked, so neither the button nor a double-click can assign
    // with the empty club number left in Label5.
    Button1->setEnabled(false);
    // The list lines are added in the order of clubs_, so list row n is clubs_[n]; ListBox1Click
    // relies on this.
    clubs_ = changes::clubLines(*Form1->Query1);
    for (const changes::ClubLine& club : clubs_) ListBox1->Items().add(club.text);
    Show();
}

void TForm13::ListBox1Click() {
    const int row = ListBox1->ItemIndex();
    // Rejects -1 when no row is selected, and any row with no matching entry in clubs_.
    if (row < 0 || row >= int(clubs_.size())) return;
    // Only the name is taken from the line text; the number comes from clubs_.
    Label4->setCaption(changes::chosenClubName(ListBox1->Items().text(row)));
    Label5->setCaption(QString::number(clubs_[size_t(row)].clubnummer));
    Button1->setEnabled(true);
    ui::setFocus(Button1);
}

void TForm13::ListBox1DblClick() {
    // Assigns only once a click has chosen a club and enabled the button; otherwise the
    // double-click does nothing.
    if (Button1->isEnabled()) Button1Click();
}

void TForm13::Button1Click() {
    // Label3 holds the driver number and Label5 the club number, both turned back into whole
    // numbers from their captions.
    changes::assignClub(*Form1->Query1, changes::wholeNumberOf(Label3->Caption()),
                        changes::wholeNumberOf(Label5->Caption()));
    Close();
    // The name correction dialog that led here is closed as well.
    Form16->Close();
    // The main window is refreshed so that the participant is shown with the new club.
    Form1->ergebnII();
    Form1->refreshStoredResults();
}
