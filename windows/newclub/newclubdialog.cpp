#include "windows/newclub/newclubdialog.h"

#include "entry/store/store.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

TForm20::TForm20(QWidget* parent) : clubdialogs::NewClubForm(QStringLiteral("Neuen Club aufnehmen:"), parent) {
    runFormCreate();
}

// A failed insert leaves the dialog open and reaches the operator through
// the program's error message.
void TForm20::Edit1Exit() {
    const QString name = Edit1->Text();
    const int number = store::createClub(*Form1->Query1, name);
    Edit2->setText(QString::number(number));
    // The driver database window's club becomes the new one.
    Form22->aktClnr = number;
    Form22->aktClubname = name;
    Form22->ComboBox1->setText(name);
    // The club management window makes the new club its current one.
    Form3->setCaption(name + QStringLiteral(" mit Nr ") + QString::number(number) + QStringLiteral(" neu angelegt!"));
    Form3->aktClubnr = number;
    Form3->fuelleClubListen();
    Form3->ComboBox1->setText(name);
    Close();
}

void TForm20::focusOpenerOnEscape() { ui::setFocus(Form22->ComboBox1); }
