#pragma once
// The driver database window. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm22 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);
};
