/*
 * Participant name search window; sets its caption and runs its creation handlers.
 */
#include "entry/unit10.h"

TForm10::TForm10(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Teilnehmer nach Namen suchen...."));
    runFormCreate();
}
