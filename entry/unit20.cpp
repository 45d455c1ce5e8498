#include "entry/unit20.h"

#include "core/forms.h"
#include "core/quirl04.h"
#include "entry/clubverw.h"
#include "entry/store/store.h"
#include "entry/unit22.h"

namespace {

// The driver database window's club becomes the new one.
template <class DriverDatabase>
void handToDriverDatabase(DriverDatabase& window, int number, const QString& name) {
    if constexpr (requires {
                      window.aktClnr = number;
                      window.aktClubname = name;
                      window.ComboBox1->setText(name);
                  }) {
        window.aktClnr = number;
        window.aktClubname = name;
        window.ComboBox1->setText(name);
    }
}

// The club management window makes the new club its current one.
template <class ClubManagement>
void handToClubManagement(ClubManagement& window, int number, const QString& name) {
    window.setCaption(name + QStringLiteral(" mit Nr ") + QString::number(number) + QStringLiteral(" neu angelegt!"));
    if constexpr (requires {
                      window.aktClubnr = number;
                      window.fuelleClubListen();
                      window.ComboBox1->setText(name);
                  }) {
        window.aktClubnr = number;
        window.fuelleClubListen();
        window.ComboBox1->setText(name);
    }
}

template <class DriverDatabase>
void focusClubField(DriverDatabase& window) {
    if constexpr (requires { ui::setFocus(window.ComboBox1); }) ui::setFocus(window.ComboBox1);
}

}  // namespace

TForm20::TForm20(QWidget* parent) : clubdialogs::NewClubForm(QStringLiteral("Neuen Club aufnehmen:"), parent) {
    runFormCreate();
}

// A failed insert leaves the dialog open and reaches the operator through
// the program's error message.
void TForm20::Edit1Exit() {
    const QString name = Edit1->Text();
    const int number = store::createClub(*Form1->Query1, name);
    Edit2->setText(QString::number(number));
    handToDriverDatabase(*Form22, number, name);
    handToClubManagement(*Form3, number, name);
    Close();
}

void TForm20::focusOpenerOnEscape() { focusClubField(*Form22); }
