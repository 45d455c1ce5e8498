/*
 * Creates the correction dialog with its caption, then calls runFormCreate.
 */
#include "core/unit9.h"

TForm9::TForm9(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Korrektur Laufzeit 1"));
    runFormCreate();
}
