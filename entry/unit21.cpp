/*
 * Club rename window; sets its caption and runs its creation handlers.
 */
#include "entry/unit21.h"

TForm21::TForm21(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Club ändern"));
    runFormCreate();
}
