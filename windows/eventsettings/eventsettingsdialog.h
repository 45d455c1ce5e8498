#pragma once
// The event settings dialog "Grundeinstellungen": the event texts printed in
// page headers. Filled once when it is created at start; closing only hides
// it, so reopening shows the texts as last edited. The organiser's name is
// shown, not edited (it comes from the settings file).

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class TForm4 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;  // organiser name
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Label* Label7 = nullptr;
    ui::Edit* Edit1 = nullptr;      // title line 1
    ui::Edit* Edit2 = nullptr;      // event date
    ui::Edit* Edit3 = nullptr;      // mail address
    ui::Edit* Edit4 = nullptr;      // web address
    ui::Edit* Edit5 = nullptr;      // title line 2
    ui::Edit* Edit6 = nullptr;      // title line 3
    ui::Button* Button1 = nullptr;  // "Übernehmen"

    void FormCreate() override;
    void Button1Click();

    // Takes the dialog's texts into the event-text globals (title line 1
    // also as the printed title), then writes the settings file. Called by
    // "Übernehmen" and when the main window closes.
    void veranstaltungUebernehmen();

  private:
    void buildLayout();
};
