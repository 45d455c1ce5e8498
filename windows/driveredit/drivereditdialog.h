#pragma once
// The driver edit dialog "Fahrerdaten ändern": corrects the data of one
// driver, above all during the event. Whoever opens it fills it first
// (zeigeFahrer); the dialog only edits and saves. Saving shows the driver
// in the main window and in the entry window's detail panel and refreshes
// the overall ranking. Created at start with the other windows.

#include "entry/driverlists/driverlists.h"
#include "entry/participant/drivereditdata.h"
#include "entry/store/store.h"
#include "entry/typeahead/searchfield.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

#include <optional>
#include <vector>

class TForm27 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm27(QWidget* parent = nullptr);

    // Whoever opens the dialog fills it first: every club into the club list
    // and the club field's items, the driver into the fields and labels, and
    // the focus into the field of the code (1 name, 2 first name, 3 street,
    // 4 town, 5 club, 9 licence; 0 leaves the focus). Then it is shown.
    void zeigeFahrer(const std::vector<participant::ClubRow>& clubs, const participant::DriverEditData& driver,
                     int fieldCode);
    // A club line "\t<number>\t<name>" of the club list.
    void fuegeClubZeileHinzu(const participant::ClubRow& club);
    // The edited driver into the participant entry's detail panel.
    void uebertrageFahrerAnErfassung();

    void Button1Click();
    void Button2Click();
    void ComboBox1KeyPress(QChar& key);
    void ListBox1DblClick();
    void Edit2Change();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    ui::Edit* Edit1 = nullptr;          // sex "m/w"
    ui::Edit* Edit2 = nullptr;          // surname
    ui::Edit* Edit3 = nullptr;          // first name
    ui::Edit* Edit4 = nullptr;          // street
    ui::Edit* Edit5 = nullptr;          // nationality
    ui::Edit* Edit6 = nullptr;          // postcode
    ui::Edit* Edit7 = nullptr;          // town
    ui::Edit* Edit9 = nullptr;          // licence
    ui::ComboBox* ComboBox1 = nullptr;  // club, type-ahead over every club name
    ui::Label* Label9 = nullptr;        // driver number
    ui::Label* Label10 = nullptr;       // club number
    ui::Button* Button1 = nullptr;      // "Ändern"; enabled while changes are not saved
    ui::Button* Button2 = nullptr;      // "Abbrechen (ESC)"
    ui::ListBox* ListBox1 = nullptr;    // every club as a club line

    int aktClnr = 0;
    QString aktClubname;

  private:
    typeahead::SearchActions clubSearch();
    void buildLayout();
    void bindHandlers();
    void focusField(int fieldCode);
    void takeFoundClub(int itemIndex, const QString& completed);
    void offerNewClub(const QString& typed);
    store::DriverForm editedDriver() const;
    void showInMainWindow(int pnmr);
};

// The club a driver is saved with: the one the club field names. Without one
// the operator is told and the focus goes back to the field.
std::optional<driverlists::ClubRow> clubToSave(ui::ComboBox* field, dbase::TQuery& query, int currentClnr);
