#pragma once
// The club management window. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm3 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
