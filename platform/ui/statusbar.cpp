/*
 * Builds the status bar with one label that stretches across it and holds its lasting text.
 */
#include "platform/ui/statusbar.h"

namespace ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), text_(new QLabel(this)) {
    text_->setObjectName(QStringLiteral("statusText"));
    addWidget(text_, 1);
}

}  // namespace ui
