/*
 * Corrects the spelling of the shown participant's club name, or hands over to the club
 * assignment. The opener calls showClubName and then focusClubName, which leaves the take-over
 * button off until the name field changes. Button2Click writes the name through
 * changes::correctClubName for the club number pub_clnr and refreshes the main window.
 * Button3Click opens the club assignment with the main window's participant name and pub_pnmr,
 * leaving this dialog open until the assignment closes it.
 */
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"

#include "core/data/mainstate.h"
#include "entry/changes/clubchanges.h"
#include "platform/ui/objectnames.h"
#include "windows/clubassignment/clubassignmentdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace {

const char* const helpText =
    "ACHTUNG!!\n"
    "Hier sind lediglich Schreibfehler \n"
    "zu berichtigen.\n"
    "Wenn Sie dem Teilnehmer \n"
    "einen anderen Club zuweisen \n"
    "wollen, so drücken Sie die \n"
    "Schaltfläche \n"
    "\"Anderen Club zuweisen\"...";

}  // namespace

TForm16::TForm16(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    Edit1->OnChange = [this] { Edit1Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    QB_NAME_OBJECTS(Label1, Label2, Edit1, Button1, Button2, Button3, Memo1);
    runFormCreate();
}

void TForm16::buildLayout() {
    setCaption(QStringLiteral("Schreibfehler-Berichtigung bei Club..."));
    setKeyPreview(true);
    // Enter moves on to the next field and Esc closes the dialog.
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(client());
    Label1->setBold(true);
    Label2 = new ui::Label(QStringLiteral("soll berichtigt werden in:"), client());
    Edit1 = new ui::Edit(client());
    Button2 = new ui::Button(QStringLiteral("Namens-Berichtigung übernehmen"), client());
    Button3 = new ui::Button(QStringLiteral("Anderen Club zuweisen"), client());
    Button1 = new ui::Button(QStringLiteral("Abbrechen (ESC)"), client());
    Memo1 = new QPlainTextEdit(QString::fromUtf8(helpText), client());
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Button2, 3, 0);
    grid->addWidget(Button3, 4, 0);
    grid->addWidget(Button1, 5, 0);
    grid->addWidget(Memo1, 0, 1, 6, 1);
    QWidget::setTabOrder(Edit1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, Button1);
    resize(480, 220);
}

void TForm16::showClubName(const QString& clubname) {
    Label1->setCaption(clubname);
    Edit1->setText(clubname);
}

void TForm16::focusClubName() {
    ui::setFocus(Edit1);
    Edit1->SelectAll();
    // Must come after showClubName: the button stays off until Edit1Change sees the operator
    // change the name.
    Button2->setEnabled(false);
}

void TForm16::Edit1Change() { Button2->setEnabled(true); }

void TForm16::Button1Click() { Close(); }

void TForm16::Button2Click() {
    changes::correctClubName(*Form1->Query1, pub_clnr, Edit1->Text());
    // Turned off again, so the next opening starts with nothing to take over.
    Button2->setEnabled(false);
    Close();
    // The main window is refreshed so that the corrected name shows.
    Form1->ergebnII();
}

// The participant name comes from the main window's Label1 and the driver number from pub_pnmr.
void TForm16::Button3Click() { Form13->offerClubs(Form1->Label1->Caption(), pub_pnmr); }
