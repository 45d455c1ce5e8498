#pragma once
// The participant entry. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm12 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
};
