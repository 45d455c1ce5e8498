#pragma once
// The driver correction form "Fahrerdaten korrigieren": edits one row of
// fahrer in place, the driver given by pub_fanmr, with a read-only list of
// all clubs beside it. Only the add-driver form opens it.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

#include <memory>

class QTableWidget;
namespace clubs {
class DriverCorrection;
}

class TForm5 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // The driver row's fields, in tab order.
    ui::Edit* DBEdit1 = nullptr;      // sex ("m/w")
    ui::Edit* DBEdit2 = nullptr;      // surname
    ui::Edit* DBEdit3 = nullptr;      // first name
    ui::Edit* DBEdit4 = nullptr;      // street
    ui::Edit* DBEdit5 = nullptr;      // nationality
    ui::Edit* DBEdit6 = nullptr;      // postcode
    ui::Edit* DBEdit7 = nullptr;      // town
    ui::Edit* DBEdit8 = nullptr;      // licence
    ui::Edit* DBEdit9 = nullptr;      // club name
    QTableWidget* DBGrid1 = nullptr;  // all clubs, read-only
    ui::Button* Button1 = nullptr;    // "Ändern"

    void FormActivate() override;
    void FormClose() override;
    void DataSource1DataChange();
    void DBEdit1Enter();
    void DBEdit5Exit();
    void DBEdit9Enter();
    void DBEdit9Exit();
    void Button1Click();

  private:
    void buildLayout();
    void bindHandlers();
    void showDriver();
    void fillClubGrid();
    QList<ui::Edit*> fields() const;

    std::unique_ptr<clubs::DriverCorrection> rows_;
    QString clubTextOnEnter_;
    bool showing_ = false;  // the fields are being filled from the row
};
