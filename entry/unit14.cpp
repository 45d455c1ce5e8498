/*
 * Add-driver window; sets its caption and runs its creation handlers.
 */
#include "entry/unit14.h"

TForm14::TForm14(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Fahrer in Datenbank aufnehmen"));
    runFormCreate();
}
