#pragma once
// The club name correction dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm16 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
};
