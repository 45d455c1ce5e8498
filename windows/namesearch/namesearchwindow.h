#pragma once
// The participant name search "Teilnehmer nach Namen suchen....": finds a
// participant of the day by name with type-ahead and hands his start number
// to the main window's time assignment. Opened from the main window's
// start-number field (a typed letter) and its "Fahrer suchen" item; it stays
// for the whole run and is shown non-modally.

#include "entry/participant/namesearchrows.h"
#include "entry/typeahead/searchfield.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

#include <QString>
#include <utility>
#include <vector>

class TForm10 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm10(QWidget* parent = nullptr);

    ui::Label* Label1 = nullptr;        // name and first name
    ui::Label* Label2 = nullptr;        // postcode and town
    ui::Label* Label3 = nullptr;        // start number, handed over by "OK"
    ui::Label* Label4 = nullptr;        // club name
    ui::ComboBox* ComboBox1 = nullptr;  // the search field over "name vorname"
    ui::ListBox* ListBox1 = nullptr;    // hidden record lines, same order
    ui::ListBox* ListBox2 = nullptr;    // visible participant lines, same order
    ui::Button* Button1 = nullptr;      // "OK"
    ui::Button* Button2 = nullptr;      // "Abbruch (ESC)"

    // Refills the lists from the day's participants and shows the window
    // with the start text in the search field.
    void fuelleSuchliste(const QString& startText);

    void FormActivate() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void ComboBox1Enter();
    void ComboBox1KeyPress(QChar& Key);
    void ComboBox1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void ListBox2DblClick();
    void Button1Click();

  private:
    typeahead::SearchActions nameSearch();
    void forgetParticipant();
    void buildLayout();
    void bindHandlers();
    void showRecord(int index);
    void chooseParticipant(int index);
    void offerNewEntry(const QString& typed, int typedAt);
    void backToStartNumber();

    std::vector<namesearchrows::SearchRow> rows_;
    std::pair<QString, int> leftSearch_;  // text and caret of the search field as the focus left it
};
