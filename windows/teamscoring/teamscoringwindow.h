#pragma once
// The team scoring window "Mannschafts-Wertung": counts the starters per
// class, rebuilds the work table manns from each club's three best drivers,
// shows the team ranking and hands it to the print and the team file.
// Created at start with the other windows and shown from the main menu.

#include "output/teams/teamscore.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"

#include <array>
#include <memory>

class QCheckBox;

namespace dbase {
class TQuery;
}

class TForm24 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm24(QWidget* parent = nullptr);
    ~TForm24() override;

    ui::Panel* Panel1 = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::Panel* Panel3 = nullptr;
    ui::Panel* Panel4 = nullptr;
    ui::Button* Button1 = nullptr;    // "Wertung erstellen"
    ui::Button* Button2 = nullptr;    // "Ausdruck", after a computation
    ui::Button* Button3 = nullptr;    // "Testcode", hidden
    ui::ListBox* ListBox1 = nullptr;  // starters per class
    ui::ListBox* ListBox2 = nullptr;  // team ranking
    ui::ListBox* ListBox3 = nullptr;  // starters per club
    ui::ListBox* ListBox4 = nullptr;  // work list: club numbers
    ui::ListBox* ListBox5 = nullptr;  // work list: club names
    // "Klasse 1" .. "Klasse 6"; classes 1 to 5 always count, only class 6
    // can be left out.
    std::array<QCheckBox*, 6> CheckBoxes{};
    QCheckBox* CheckBox6 = nullptr;

    void FormActivate() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void Button1Click();
    void Button2Click();
    void Button3Click();

  private:
    void buildLayout();
    void buildStatisticsPanel();
    void buildRankingPanel();
    void buildClassPanel();
    void buildClubPanel();
    dbase::TQuery& query();
    bool withClassSix() const;

    void starterStatistik();
    void mannschaftenBerechnen();
    void mannschaftswertungAnzeigen();

    std::unique_ptr<dbase::TQuery> Query1;  // on the event database
    teams::StarterCounts starters_;         // starterJeKlasse and starterGesamt
};
