#include "entry/unit27.h"

TForm27::TForm27(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Fahrerdaten ändern"));
    runFormCreate();
}
