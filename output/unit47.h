#pragma once
// The network set-up window. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm47 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm47(QWidget* parent = nullptr);
};
