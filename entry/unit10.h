#pragma once
// The participant name search. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm10 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};
