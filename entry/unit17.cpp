/*
 * Class change window; sets its caption and runs its creation handlers.
 */
#include "entry/unit17.h"

TForm17::TForm17(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Klasse ändern"));
    runFormCreate();
}
