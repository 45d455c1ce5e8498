/*
 * Creates the info screen with its caption, then calls runFormCreate.
 */
#include "core/unit6.h"

TForm6::TForm6(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Quirlbahn Infoschirm"));
    runFormCreate();
}
