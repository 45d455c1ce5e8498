/*
 * Sets the new-club dialog's caption, then runs its form-create step.
 */
#include "entry/unit30.h"

TForm30::TForm30(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Neuer Club...."));
    runFormCreate();
}
