#pragma once
// The club assignment: the shown participant's driver gets the club chosen
// from the list of all clubs. Opened from the club name correction only.

#include "entry/changes/clubchanges.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

#include <vector>

class QPlainTextEdit;

class TForm13 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm13(QWidget* parent = nullptr);

    // Fills the dialog for the participant and his driver number with every
    // club, nothing chosen yet, and shows it.
    void offerClubs(const QString& participantName, int pnmr);

    void ListBox1Click();
    void ListBox1DblClick();
    void Button1Click();

    ui::Label* Label1 = nullptr;      // "Club durch Anklicken auswählen..."
    ui::Label* Label2 = nullptr;      // participant name
    ui::Label* Label4 = nullptr;      // chosen club name, red
    ui::Label* Label5 = nullptr;      // hidden: chosen club number
    ui::Label* Label3 = nullptr;      // hidden: driver number
    ui::Button* Button1 = nullptr;    // "Club zuweisen"
    ui::ListBox* ListBox1 = nullptr;  // all clubs
    QPlainTextEdit* Memo1 = nullptr;  // help text

  private:
    void buildLayout();

    // The club of each list line: the number is taken from here, not read
    // back from the line, whose name may hold a semicolon itself.
    std::vector<changes::ClubLine> clubs_;
};
