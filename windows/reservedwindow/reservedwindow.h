#pragma once
// The window without a task in this build. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "platform/ui/form.h"

class TForm35 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm35(QWidget* parent = nullptr);
};
