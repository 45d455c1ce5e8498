/*
 * Driver database window; sets its caption and runs its creation handlers.
 */
#include "entry/unit22.h"

TForm22::TForm22(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Fahrer - Datenbank-Verwaltung"));
    runFormCreate();
}
