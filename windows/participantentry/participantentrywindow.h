#pragma once
// The participant entry: a driver of the driver database becomes a
// participant of the day with a class and a start number. Surname, first
// name, class and start number are typed in that order; leaving the
// start-number field commits. Shown from the main menu, by the time
// assignment for an unregistered start number and by the name search.

#include "entry/participant/columnfit.h"
#include "entry/participant/drivereditdata.h"
#include "entry/participant/driverlookup.h"
#include "entry/typeahead/searchfield.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"

#include <QStringList>
#include <limits>
#include <memory>

class QMenu;
class QTableWidget;
namespace dbase {
class TQuery;
}

// Fits the grid's columns to their widest texts (header included) and its
// width to the columns, at most maxWidth (the room the screen leaves): a
// grid held there scrolls. The fit's gridWidth is the width given.
participant::ColumnFit passeSpaltenbreitenAn(QTableWidget& grid, int minimum,
                                             int maxWidth = std::numeric_limits<int>::max());
// Empties every cell below the header.
void leereGitterZeilen(QTableWidget& grid);

class TForm12 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm12(QWidget* parent = nullptr);
    ~TForm12() override;

    void FormActivate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    void ComboBox1KeyPress(QChar& key);
    void ComboBox2Enter();
    void ComboBox2KeyPress(QChar& key);
    void Edit3Enter();
    void Edit3Exit();
    void Edit3KeyDown(int& key, Qt::KeyboardModifiers shift);
    void Edit3KeyPress(QChar& key);
    void Edit4Enter();
    void Edit4Exit();
    void Edit4KeyDown(int& key, Qt::KeyboardModifiers shift);
    void Edit4KeyPress(QChar& key);
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void Label21MouseMove();
    void classChosen(int klasse);

    // The class participant list: rebuilds grid and marking list for
    // pub_klasse, sorted by "startnr", "name" or "club"; klasse only goes
    // into the class field.
    void lbaresult(int klasse, const QString& sortfeld);
    void bestaetigeLoeschen();
    void verschiebeMarkierteInKlasse(int klasse);
    void loescheStartnummernDerKlasse(int klasse);
    void bearbeiteTeilnehmerAusListe();
    void showMarkingMode();
    void leaveMarkingMode();
    void BitBtn1Click();
    void Button1Click();
    void Button4Click();
    void StringGrid1SelectCell(int row);
    void StringGrid1KeyDown(int row);
    void StringGrid1MouseDown(int row);
    void PANXDblClick();

    // Reads the drivers again, after the driver database window has saved
    // one.
    void reopenDriverList();

    QString naechsteStartnummer();
    void schlageStartnummerVor();
    void warneTrainingBegonnen();
    void leereDetailanzeige();
    void setzeDetailSchriftZurueck();
    // Shows the driver edit dialog for the participant with the start
    // number; throws when no participant or more than one driver has it.
    void bearbeiteFahrerZuStartnummer(int startnr);
    // The same where the driver number is known: a repeated start number
    // then cannot open another driver.
    void editDriver(int pnmr, int startnr);
    // Driver of the detail panel; code 1 name, 2 first name, 3 street,
    // 4 town, 5 club, 9 licence.
    void bearbeiteFahrerAusDetailanzeige(int fieldCode);

    // Search panel, in tab order.
    ui::Panel* Panel1 = nullptr;
    ui::ComboBox* ComboBox1 = nullptr;  // surname
    ui::ComboBox* ComboBox2 = nullptr;  // first name
    ui::Edit* Edit3 = nullptr;          // class
    ui::Edit* Edit4 = nullptr;          // start number
    ui::Label* Label20 = nullptr;       // driver number being entered
    ui::Label* Label22 = nullptr;       // his club name

    // Detail panel.
    ui::Panel* Panel2 = nullptr;
    ui::Label* Label1 = nullptr;  // surname
    ui::Label* Label2 = nullptr;  // first name
    ui::Label* Label3 = nullptr;  // street
    ui::Label* Label4 = nullptr;  // town
    ui::Label* Label5 = nullptr;  // club name
    ui::Label* Label6 = nullptr;  // licence
    ui::Label* Label7 = nullptr;  // internal driver number
    ui::Label* Label8 = nullptr;  // club number
    ui::Label* Image2 = nullptr;  // covers the panel while no driver is shown

    // Class display and chooser.
    ui::Label* Label17 = nullptr;  // the current class
    ui::Label* Label21 = nullptr;  // "Klasse wählen"
    ui::Panel* Panel11 = nullptr;
    QList<ui::Panel*> classPanels;  // Panel12..Panel16 and Panel5: classes 1..6

    // The driver list over the lookup.
    QTableWidget* DBGrid1 = nullptr;

    // Class participant list.
    ui::Panel* PANX = nullptr;
    ui::Label* Label11 = nullptr;         // "zu Klasse n erfasst:"
    QTableWidget* StringGrid1 = nullptr;  // Anm, StNr., Fahrer, Club, intNr
    ui::ListBox* ListBox1 = nullptr;      // the marking list
    ui::Button* BitBtn1 = nullptr;        // "StartNr. Check"
    int BitBtn1Glyph = 0;                 // 1 when the last listing found a repeated number
    ui::Button* Button1 = nullptr;        // "Startliste drucken"
    ui::Button* Button4 = nullptr;        // "Startnummern vergeben"
    ui::Panel* Panel4 = nullptr;          // the marking panel
    QList<ui::Button*> moveButtons;       // Button5..Button9: "zu Klasse 1".."zu Klasse 5"
    ui::Button* Button2 = nullptr;        // "zurück"
    QMenu* PopupMenu1 = nullptr;
    int auswahlZeile = 0;  // grid row last selected (1 = first participant)

    participant::DriverLookup Query1;  // the lookup; its current row is the driver entered
    quint8 escGedrueckt = 0;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void buildLayout();
    void buildMenus();
    void showPicture();
    void buildSearchPanel();
    void buildDetailPanel();
    void buildClassChooser();
    void bindHandlers();
    void fillDriverList();
    dbase::TQuery& work();
    void showClass(int klasse);
    void buildClassList();
    void buildClassListButtons(QLayout* column);
    void buildPopupMenu();
    void fillClassGrid(const std::vector<QStringList>& rows);
    void previewFollowsFocus(QWidget* now);
    // Start number, driver text and driver number of the row the list
    // operations act on: the selected grid row, or the marking list's
    // current line in marking mode.
    QStringList chosenParticipant();
    bool markingMode() const;
    void showDriverDatabase();
    void showDriver(const participant::DriverRow& driver);
    void takeGridRow();
    bool focusGoesTo(QWidget* target) const;
    void refuseClass();
    // Writes a number of the program's into the start-number field.
    void setStartNumberText(const QString& number);
    void commit();
    void showDriverInEditDialog(const std::vector<participant::ClubRow>& clubs,
                                const participant::DriverEditData& driver, int fieldCode);

    void layoutLowerPart();
    typeahead::SearchActions surnameSearch();
    typeahead::SearchActions firstNameSearch();
    void forgetDriver();

    QWidget* lowerPart_ = nullptr;
    ui::Panel* classBox_ = nullptr;  // around Label17, captioned "Sie bearbeiten " and "Klasse"
    QWidget* chooser_ = nullptr;     // Label21 above Panel11

    // The driver found for the entry (on entering the class field or by a
    // click in the driver list). A commit stores him once and forgets him,
    // so the focus leaving the start-number field again cannot store him a
    // second time.
    int driverToEnter_ = 0;
    // The driver the "already entered" question was asked about: asked
    // once until a driver is found again.
    int askedAbout_ = 0;
    // An exit handler is running (its message boxes move the focus).
    bool inExitHandler_ = false;
    // The start-number field holds the operator's own typing (not a number
    // the program wrote there), and he took its number by Enter or Tab.
    bool startNumberTyped_ = false;
    bool startNumberTakenByKey_ = false;
    std::unique_ptr<dbase::TQuery> Query2;
    QStringList surnames_;
    QStringList firstNames_;
};
