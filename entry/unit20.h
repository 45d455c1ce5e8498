#pragma once
// The new-club dialog of the driver and club windows. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm20 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};
