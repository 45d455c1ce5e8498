#pragma once
// "Club ändern": renames the club chosen in the club management window.
// The club keeps its number; the drivers' text copy of the club name stays
// until a driver is saved again. Created at start with the other windows.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

class TForm21 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm21(QWidget* parent = nullptr);

    // The club to rename, its number and present name, as the club
    // management window hands it over (its aendClubnr is set too). Shows
    // the dialog with the name in the new-name field.
    void showClub(qint64 clubnummer, const QString& clubname);

    void FormActivate() override;
    void Edit1Exit();

    ui::Label* Label1 = nullptr;    // the club's present name
    ui::Label* Label2 = nullptr;    // "ist zu ändern in"
    ui::Edit* Edit1 = nullptr;      // the new name
    ui::Button* Button1 = nullptr;  // "OK": leaving the name field renames

    // The club being renamed when the club management window holds no
    // number of its own.
    qint64 aendClubnr = 0;
};
