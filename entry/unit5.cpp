/*
 * Sets the driver correction form's caption, then runs its form-create step.
 */
#include "entry/unit5.h"

TForm5::TForm5(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Fahrerdaten korrigieren"));
    runFormCreate();
}
