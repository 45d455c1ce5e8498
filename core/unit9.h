#pragma once
// The time correction dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm9 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};
