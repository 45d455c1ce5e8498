/*
 * Driver data edit window; zeigeFahrer ignores its arguments and only shows the window.
 */
#include "entry/unit27.h"

TForm27::TForm27(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Fahrerdaten ändern"));
    runFormCreate();
}

void TForm27::zeigeFahrer(const std::vector<participant::ClubRow>&, const participant::DriverEditData&, int) {
    Show();
}
