/*
 * Club name correction window; sets its caption and runs its creation handlers.
 */
#include "entry/unit16.h"

TForm16::TForm16(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Schreibfehler-Berichtigung bei Club..."));
    runFormCreate();
}
