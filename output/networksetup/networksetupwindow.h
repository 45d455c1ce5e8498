#pragma once
// The network set-up window ("Netzwerk-Einrichtung"): choose the PC's wired
// connection, then make this PC the client or the server of a two-PC event.

#include "platform/ui/form.h"

namespace ui {
class Button;
class Edit;
class Label;
class ListBox;
class Panel;
}  // namespace ui

class TForm47 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm47(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;      // "Name der Netzwerkverbindung"
    ui::ListBox* ListBox1 = nullptr;  // the wired connections
    ui::Edit* Edit1 = nullptr;        // the chosen connection
    ui::Button* Button1 = nullptr;    // client
    ui::Button* Button2 = nullptr;    // server
    ui::Label* Label3 = nullptr;      // "Passwort für die Anmeldung am Server"
    ui::Panel* Panel1 = nullptr;      // the explanation

    void FormActivate() override;
    void ListBox1Click();
    void Button1Click();
    void Button2Click();

  private:
    void buildLayout();
};
