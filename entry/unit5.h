#pragma once
// The driver correction form. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm5 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
