/*
 * Gives the network set-up window its caption, then runs its form-create step.
 */
#include "output/unit47.h"

TForm47::TForm47(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Netzwerk-Einrichtung"));
    runFormCreate();
}
