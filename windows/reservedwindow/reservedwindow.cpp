/*
 * Gives the window its caption and runs the common form creation.
 */
#include "windows/reservedwindow/reservedwindow.h"

TForm35::TForm35(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Form35"));
    runFormCreate();
}
