#pragma once
// The team scoring window. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm24 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
};
