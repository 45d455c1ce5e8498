/*
 * Renames a club chosen in the club management window. showClub stores the number here and in
 * Form3->aendClubnr, shows the dialog and puts the present name, selected, into the name field.
 * Leaving that field renames the club and then rebuilds the club lists, refreshes the main window
 * and closes.
 */
#include "windows/clubrename/clubrenamedialog.h"

#include "core/data/mainstate.h"
#include "entry/clubdialogs/clubdialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>

TForm21::TForm21(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Club ändern"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(client());
    Label1->setBold(true);
    Label2 = new ui::Label(QStringLiteral("ist zu ändern in"), client());
    Edit1 = new ui::Edit(client());
    Edit1->setMinimumWidth(260);
    Button1 = new ui::Button(QStringLiteral("OK"), client());
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Button1, 3, 0, Qt::AlignRight);
    setTabOrder(Edit1, Button1);
    Edit1->OnExit = [this] { Edit1Exit(); };
    QB_NAME_OBJECTS(Label1, Label2, Edit1, Button1);
    runFormCreate();
}

void TForm21::showClub(qint64 clubnummer, const QString& clubname) {
    aendClubnr = clubnummer;
    // Edit1Exit reads the club number from Form3, not from this dialog's own copy.
    Form3->aendClubnr = int(clubnummer);
    Show();
    Label1->setCaption(clubname);
    Edit1->setText(clubname);
    // The whole name is selected, so typing replaces it.
    Edit1->SelectAll();
}

void TForm21::FormActivate() { ui::setFocus(Edit1); }

void TForm21::Edit1Exit() {
    // The text in the field is written as it stands when the field is left.
    clubdialogs::renameClub(*Form1->Query1, Form3->aendClubnr, Edit1->Text());
    Form3->fuelleClubListen();
    Form1->ergebnII();
    Form1->refreshStoredResults();
    Close();
}
