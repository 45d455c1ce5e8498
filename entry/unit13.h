#pragma once
// The club assignment dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm13 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
};
