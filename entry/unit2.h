#pragma once
// The start-number draw. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm2 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
