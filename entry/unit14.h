#pragma once
// The add-driver form. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm14 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
};
