#pragma once
// The club management window "Clubverwaltung": the clubs by name and the
// drivers of the current club; finding a club by typing its name, creating,
// renaming and deleting clubs, deleting drivers and opening a driver in the
// driver edit dialog. Opened from the main window; it refreshes nothing
// there. The new-club and rename dialogs call back into fuelleClubListen.

#include "entry/typeahead/searchfield.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

#include <memory>

class QMenu;
namespace dbase {
class TQuery;
}

class TForm3 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Rebuilds both lists and the headings and highlights the current club.
    void fuelleClubListen();

    int aktClubnr = 0;   // the current club; set by the new-club dialog too
    int aendClubnr = 0;  // the club being renamed, read by the rename dialog
    bool neuClubAngeboten = false;

    ui::Label* Label1 = nullptr;        // the current club's name
    ui::ComboBox* ComboBox1 = nullptr;  // the club search field
    ui::Edit* Edit1 = nullptr;          // older search edit under the combo, never reached
    ui::Button* Button1 = nullptr;
    ui::Button* Button2 = nullptr;
    ui::Button* Button3 = nullptr;
    ui::Button* Button4 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::ListBox* ListBox1 = nullptr;  // clubs
    ui::Label* Label3 = nullptr;      // heading of the driver list
    ui::ListBox* ListBox2 = nullptr;  // drivers of the current club
    QMenu* PopupMenu1 = nullptr;

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void ComboBox1Enter();
    void ComboBox1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void ComboBox1KeyPress(QChar& key);
    void Edit1Exit();
    void ListBox1Click();
    void ListBox2DblClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Clubsspeichern1Click();
    void Clubseinlesen1Click();
    void AlleClubslschen1Click();
    void beenden1Click();
    void Fahrerlschen1Click();

  private:
    typeahead::SearchActions clubSearch();
    void buildLayout();
    void buildMenus();
    void buildPopup();
    void bindHandlers();
    void fillSearchItems();
    void takeClub(int clubnummer);
    void offerNewClub(const QString& typed);
    int selectedClub();

    std::unique_ptr<dbase::TQuery> Query1;  // clubs
    std::unique_ptr<dbase::TQuery> Query2;  // drivers
};
