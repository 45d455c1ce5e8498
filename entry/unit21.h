#pragma once
// The club rename dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm21 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);
};
