/*
 * Creates the port dialog with its caption, then calls runFormCreate.
 */
#include "core/unit45.h"

Tform45::Tform45(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Comport eintragen:"));
    runFormCreate();
}
