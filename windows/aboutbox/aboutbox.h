#pragma once
// The about box "info": product and version, the supported systems, and
// where to get help.

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class Tinfo : public ui::Form {
    Q_OBJECT
  public:
    explicit Tinfo(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;    // product and version
    ui::Label* Label2 = nullptr;    // version and date
    ui::Label* Label3 = nullptr;    // supported systems
    ui::Label* Label4 = nullptr;    // contact mail
    ui::Label* Label5 = nullptr;    // support telephone
    ui::Button* Button1 = nullptr;  // "Schliessen"

    void Button1Click();
};
