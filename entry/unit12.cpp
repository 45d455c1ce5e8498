/*
 * Participant day-entry window; sets its caption and runs its creation handlers.
 */
#include "entry/unit12.h"

TForm12::TForm12(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Teilnehmer zur Tageswertung erfassen..."));
    runFormCreate();
}
