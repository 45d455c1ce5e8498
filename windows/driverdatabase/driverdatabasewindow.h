#pragma once
// The driver database window "Fahrer - Datenbank-Verwaltung": find a driver
// by surname and first name, change his data, add new drivers (with a quick
// mode that skips the address), delete one driver or all drivers and clubs,
// and list all drivers and all clubs. Opened from the main menu and by the
// participant entry for a name it does not know; created at start, it tidies
// repeated driver numbers two seconds later.

#include "entry/typeahead/searchfield.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

#include <QString>
#include <memory>
#include <optional>

class QAction;
class QTimer;
namespace dbase {
class TQuery;
}
namespace driverlists {
struct DriverRow;
}
namespace store {
struct DriverForm;
}

class TForm22 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm22(QWidget* parent = nullptr);
    ~TForm22() override;

    // Rebuilds both lists and loads the driver aktPnmr into the fields.
    void zeigeFahrerUndClubs();
    // Rebuilds the club list and the club field's items, keeping its text.
    void fillClubList();
    // Blank fields for a new driver under the next free number.
    void neuerFahrer();
    // Puts names typed elsewhere into the surname and first-name fields,
    // caret at the end, and focuses the first-name field when asked to,
    // else the surname field.
    void takeNames(const QString& name, const QString& vorname, bool focusFirstName);

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void ListBox1Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Edit1Change();
    void Edit1Exit();
    void Edit2Enter();
    void Edit3Enter();
    void ComboBox1KeyPress(QChar& key);
    void ComboBox2Enter();
    void ComboBox2KeyPress(QChar& key);
    void ComboBox2KeyDown(int& key, Qt::KeyboardModifiers shift);
    void ComboBox3Enter();
    void ComboBox3KeyPress(QChar& key);
    void ComboBox3KeyDown(int& key, Qt::KeyboardModifiers shift);
    void SchnelleAufnahme1Click();
    void AlleDatenerfassen1Click();
    void AlleFahrerlschen1Click();
    void beenden1Click();
    void Timer1Timer();
    void ListBox1DblClick();

    // Driver fields, in tab order.
    ui::Edit* Edit2 = nullptr;          // surname
    ui::Edit* Edit3 = nullptr;          // first name
    ui::Edit* Edit1 = nullptr;          // sex, "m" or "w"
    ui::Edit* Edit4 = nullptr;          // street
    ui::Edit* Edit11 = nullptr;         // nationality, never a tab stop
    ui::Edit* Edit5 = nullptr;          // postcode
    ui::Edit* Edit6 = nullptr;          // town
    ui::ComboBox* ComboBox1 = nullptr;  // club, type-ahead over every club name
    ui::Edit* Edit9 = nullptr;          // licence
    ui::Button* Button3 = nullptr;      // save; its caption tells insert from update
    ui::Button* Button1 = nullptr;      // "Suche Fahrer - STRG+F"
    ui::Button* Button2 = nullptr;      // "Neuer Fahrer - STRG+N"
    ui::Button* Button4 = nullptr;      // "Lösche Fahrer - STRG+L"
    ui::Button* Button5 = nullptr;      // "Datenabgleich mit Online-Daten"
    ui::Button* Button6 = nullptr;      // hidden: "Doppelte Einträge löschen!"
    ui::Label* Label10 = nullptr;       // number of the driver in the fields
    ui::Label* Label11 = nullptr;       // hidden: "ClNr: " and the club number
    ui::Label* Label12 = nullptr;       // the quick-mode hint under the panel

    // The search, hidden until started.
    ui::Label* Label13 = nullptr;       // "Name"
    ui::ComboBox* ComboBox2 = nullptr;  // surname search
    ui::Label* Label14 = nullptr;       // "Vorname"
    ui::ComboBox* ComboBox3 = nullptr;  // first-name search

    ui::ListBox* ListBox3 = nullptr;  // "Meldungen zur Datenbank:"
    ui::ListBox* ListBox1 = nullptr;  // "Fahrerdatenbank:"
    ui::ListBox* ListBox2 = nullptr;  // "Liste der Clubs:"

    QAction* SchnelleAufnahme1 = nullptr;
    QAction* AlleDatenerfassen1 = nullptr;
    QTimer* Timer1 = nullptr;  // 2000 ms after creation: the duplicate clean-up

    int aktPnmr = 0;
    double aktClnr = 0;
    QString aktClubname;
    quint8 neuFahrerAngeboten = 0;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The driver list holds a line per driver of the database (tens of
    // thousands): it is filled when the window is first shown, not at its
    // creation with the program's start; until then it waits for the driver
    // it was to select.
    std::optional<int> driverListPending;
    void fillDriverList(int selectedPnmr);
    enum class DriverList { Now, WhenShown };
    void showDriverAndClubs(DriverList driverList);
    void buildLayout();
    void buildDriverPanel();
    void buildSearch();
    void buildLists();
    void buildMenus();
    void bindHandlers();
    void clearDriverFields();
    void showDriverFields(const driverlists::DriverRow& driver);
    void showClubSearchMiss(const QString& typed);
    void setQuickEntry(bool on);
    store::DriverForm driverForm() const;
    void reopenParticipantLookup();
    typeahead::SearchActions surnameSearch();
    typeahead::SearchActions firstNameSearch();
    typeahead::SearchActions clubSearch();
    dbase::TQuery& query();

    std::unique_ptr<dbase::TQuery> Query1;
};
