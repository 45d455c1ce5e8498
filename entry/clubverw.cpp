/*
 * Creates the club management window, captions it and runs its creation step.
 */
#include "entry/clubverw.h"

TForm3::TForm3(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Clubverwaltung"));
    runFormCreate();
}
