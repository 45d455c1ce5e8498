#pragma once
// The port dialog of the timing device ("Comport eintragen:"): the ports
// that opened during the search, the port field and "übernehmen". Applying
// a port is the main window's comportUebernehmen; this window only offers
// the choice.

#include "platform/ui/form.h"

namespace ui {
class Button;
class Edit;
class Label;
class ListBox;
class Panel;
}  // namespace ui

class Tform45 : public ui::Form {
    Q_OBJECT
  public:
    explicit Tform45(QWidget* parent = nullptr);

    ui::Panel* Panel2 = nullptr;      // names the chosen device
    ui::Label* Label1 = nullptr;      // "verfügbare "
    ui::Label* Label2 = nullptr;      // "COM-Schnittstellen"
    ui::ListBox* ListBox1 = nullptr;  // ports that opened or refused the operator, with their devices
    ui::Edit* Edit1 = nullptr;        // the port to apply
    ui::Button* Button1 = nullptr;    // "übernehmen"

    void FormActivate() override;
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Button1Click();

  private:
    void buildLayout();
    void takeSelectedPort();
};
