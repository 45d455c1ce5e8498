#pragma once
// The network set-up window ("Netzwerk-Einrichtung"): choose the PC's wired
// connection, then make this PC the client or the server of a two-PC event.
// The system's tools run beside the window: it stays responsive, says what
// is going on in its status line, and reports how each set-up went.

#include "output/services/networksetup.h"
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

    // What the tools are doing, how the last set-up went, or why no
    // connection is listed.
    const ui::Label& statusLine() const { return *status_; }

  private:
    void buildLayout();
    // While a set-up runs, neither button nor the list can start another.
    void setRunning(bool running);
    void report(const services::SetupOutcome& outcome);

    ui::Label* status_ = nullptr;
    bool listing_ = false;
    bool running_ = false;
};
