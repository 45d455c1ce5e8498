#pragma once
// The new-club dialog of the driver edit dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm30 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm30(QWidget* parent = nullptr);
};
