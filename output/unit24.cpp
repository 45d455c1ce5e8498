/*
 * Gives the team scoring window its caption, then runs its form-create step.
 */
#include "output/unit24.h"

TForm24::TForm24(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Mannschafts-Wertung"));
    runFormCreate();
}
