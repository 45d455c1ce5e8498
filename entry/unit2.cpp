/*
 * Start-number draw window; sets its caption and runs its creation handlers.
 */
#include "entry/unit2.h"

TForm2::TForm2(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Startnummern auslosen"));
    runFormCreate();
}
