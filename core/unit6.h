#pragma once
// The info screen for the spectators. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm6 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};
