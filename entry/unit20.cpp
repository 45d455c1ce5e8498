#include "entry/unit20.h"

TForm20::TForm20(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Neuen Club aufnehmen:"));
    runFormCreate();
}
