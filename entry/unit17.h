#pragma once
// The class change dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm17 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
};
