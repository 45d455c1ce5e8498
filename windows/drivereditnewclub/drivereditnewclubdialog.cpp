#include "windows/drivereditnewclub/drivereditnewclubdialog.h"

#include "entry/store/store.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

TForm30::TForm30(QWidget* parent) : clubdialogs::NewClubForm(QStringLiteral("Neuer Club...."), parent) {
    runFormCreate();
}

// A failed insert leaves the dialog open and reaches the operator through
// the program's error message.
void TForm30::Edit1Exit() {
    const QString name = Edit1->Text();
    const int number = store::createClub(*Form1->Query1, name);
    Edit2->setText(QString::number(number));
    TForm27& edit = *Form27;
    edit.Label10->setCaption(QString::number(number));
    edit.aktClnr = number;
    edit.aktClubname = name;
    // Typed again, the new club is found instead of being offered once more.
    edit.ComboBox1->addLine(name);
    edit.fuegeClubZeileHinzu({number, name, QString()});
    edit.ComboBox1->setText(name);
    ui::setFocus(edit.ComboBox1);
    Close();
}

void TForm30::focusOpenerOnEscape() { ui::setFocus(Form27->ComboBox1); }
