/*
 * Start-number change window; sets its caption and runs its creation handlers.
 */
#include "entry/unit15.h"

TForm15::TForm15(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Startnummer ändern"));
    runFormCreate();
}
