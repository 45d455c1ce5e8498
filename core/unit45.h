#pragma once
// The port dialog of the timing device. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class Tform45 : public ui::Form {
    Q_OBJECT
public:
    explicit Tform45(QWidget* parent = nullptr);
};
