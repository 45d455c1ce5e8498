#pragma once
// The time correction dialog "Korrektur Laufzeit 1": overwrites the stored
// training, run 1 or run 2 of the participant shown in the main window,
// whatever it held, and works out his total again. Opened non-modally by
// the main window's correction entries, which set the run to correct
// (pub_korrmodus) before showing it.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class TForm9 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm9(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;    // "eingetragene Zeit:"
    ui::Label* Label3 = nullptr;    // the stored time as the main window shows it
    ui::Label* Label4 = nullptr;    // driver name
    ui::Label* Label5 = nullptr;    // club name
    ui::Label* Label6 = nullptr;    // "Startnr. " + start number
    ui::Label* Label2 = nullptr;    // run caption + " wird berichtigt auf:"
    ui::Label* Label21 = nullptr;   // "Min"
    ui::Label* Label22 = nullptr;   // "Sekunden"
    ui::Label* Label23 = nullptr;   // "Strafen"
    ui::Edit* Edit2 = nullptr;      // new minutes
    ui::Edit* Edit3 = nullptr;      // new seconds with hundredths
    ui::Edit* Edit4 = nullptr;      // new penalty
    ui::Button* Button1 = nullptr;  // "Ausführen"

    void FormActivate() override;
    void Button1Click();
    void Edit2KeyPress(QChar& Key);
    void Edit3KeyPress(QChar& Key);
    void Edit4KeyPress(QChar& Key);
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();

  private:
    void buildLayout();
    void bindHandlers();
};
