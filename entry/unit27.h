#pragma once
// The driver edit dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm27 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);
};
