/*
 * Club reassignment window; sets its caption and runs its creation handlers.
 */
#include "entry/unit13.h"

TForm13::TForm13(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Teilnehmer einen anderen Club zuweisen..."));
    runFormCreate();
}
