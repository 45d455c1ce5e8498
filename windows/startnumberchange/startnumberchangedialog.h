#pragma once
// The start-number change: the participant shown in the main window gets
// another start number when the operator leaves the new-number field,
// unless a participant holds that number already. Opened from the main
// window's start-number label and its popup item.

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class TForm15 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm15(QWidget* parent = nullptr);

    void FormActivate() override;
    // Runs whenever the new-number field is left.
    void Edit1Change();

    ui::Label* Label1 = nullptr;  // "Neue Startnummer: "
    ui::Label* Label2 = nullptr;  // participant name
    ui::Label* Label3 = nullptr;  // club
    ui::Label* Label4 = nullptr;  // "Bisherige Startnr.:"
    ui::Label* Label5 = nullptr;  // current start number
    ui::Edit* Edit1 = nullptr;    // new start number
    ui::Edit* Edit2 = nullptr;    // where Enter leaves the new number for

  private:
    void buildLayout();
    void refreshMainWindow(int startnr);
};
