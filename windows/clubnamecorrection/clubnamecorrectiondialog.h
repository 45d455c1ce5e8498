#pragma once
// The club name correction: a misspelt name of the shown participant's
// club is corrected for every driver of the club at once. Opened and filled
// by a click on the main window's club label; leads on to the club
// assignment when the participant belongs to another club.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class QPlainTextEdit;

class TForm16 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm16(QWidget* parent = nullptr);

    // The opener's fill: the club's present name as the starting point of
    // the correction.
    void showClubName(const QString& clubname);
    // After showing: the name selected for overtyping, nothing to take over
    // until it is changed.
    void focusClubName();

    void Edit1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    ui::Label* Label1 = nullptr;      // the club's present name
    ui::Label* Label2 = nullptr;      // "soll berichtigt werden in:"
    ui::Edit* Edit1 = nullptr;        // the corrected name
    ui::Button* Button1 = nullptr;    // "Abbrechen (ESC)"
    ui::Button* Button2 = nullptr;    // "Namens-Berichtigung übernehmen"
    ui::Button* Button3 = nullptr;    // "Anderen Club zuweisen"
    QPlainTextEdit* Memo1 = nullptr;  // help text

  private:
    void buildLayout();
};
