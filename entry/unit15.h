#pragma once
// The start-number change dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm15 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
};
