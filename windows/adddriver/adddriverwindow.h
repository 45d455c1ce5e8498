#pragma once
// The add-driver form "Fahrer in Datenbank aufnehmen": an older way to add
// a driver to fahrer in place, give him a club and enter him for the day
// with the current class and a start number. Nothing in the program shows
// it; the driver database window and the participant entry do this work.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <memory>

class QTableWidget;
namespace adddriver {
class AddDriverRows;
enum class DriverOrder;
}  // namespace adddriver

class TForm14 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    // The current fahrer row, in tab order.
    ui::Edit* DBEdit1 = nullptr;      // PNMR, read-only
    ui::Edit* DBEdit2 = nullptr;      // SEX
    ui::Edit* DBEdit3 = nullptr;      // NAME
    ui::Edit* DBEdit4 = nullptr;      // VORNAME
    ui::Edit* DBEdit5 = nullptr;      // STRASSE
    ui::Edit* DBEdit6 = nullptr;      // PLZ
    ui::Edit* DBEdit7 = nullptr;      // ORT
    ui::Edit* DBEdit8 = nullptr;      // CLUB
    ui::Edit* DBEdit9 = nullptr;      // LIZENZ
    ui::Edit* DBEdit10 = nullptr;     // CLUBNAME of the current club row
    ui::Edit* Edit3 = nullptr;        // start number
    ui::Edit* Edit1 = nullptr;        // name to search
    ui::Edit* Edit2 = nullptr;        // first name to search
    ui::Label* Label11 = nullptr;     // "Name"
    ui::Label* Label12 = nullptr;     // "Vorname"
    ui::Button* Button1 = nullptr;    // "Aufnehmen"
    ui::Button* Button3 = nullptr;    // "Abbrechen"
    QTableWidget* DBGrid1 = nullptr;  // clubs
    QTableWidget* DBGrid2 = nullptr;  // drivers

    void FormActivate() override;
    void FormClose() override;
    void Fahrersuchen1Click();
    void Fahrersuchen2Click();
    void Fahrerkorrigieren1Click();
    void Fahrerlschen1Click();
    void DBEdit8Enter();
    void DBEdit8Exit();
    void DBEdit9Exit();
    void DBEdit10Exit();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void Button1Click();
    void Button3Click();

  private:
    void buildLayout();
    void buildMenus();
    void bindHandlers();
    QList<ui::Edit*> driverFields() const;
    void openDrivers(adddriver::DriverOrder order);
    void fillClubGrid();
    void prepareNewDriver();
    void showDriverRow();
    void takeFieldsIntoRow();
    void showSearchFields(bool on);
    void driverNotFound(ui::Edit* back);
    void deleteCurrentDriver();

    std::unique_ptr<adddriver::AddDriverRows> rows_;
    QString clubTextOnEnter_;
    bool showing_ = false;
};
