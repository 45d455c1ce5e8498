#pragma once
// The start-number draw: gives the participants of the current class new
// start numbers from a block of consecutive numbers, drawn at random
// ("Auslosung") or in the generator's running order ("Zuteilung"),
// rearranged by dragging, and written with "übernehmen". Opened from the
// participant entry's class list.

#include "entry/draw/drawrows.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"

#include <QTime>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QTableWidget;
namespace dbase {
class TQuery;
}

class TForm2 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void FormActivate() override;
    void FormClose() override;

    // Takes the class list's rows (the participant entry lists the class by
    // start number first), proposes the first number and shows the window.
    void prepareDraw(const QTableWidget& classList);

    // The class of a participant outside the current class holding the
    // number, else 0.
    int startnummerInAndererKlasse(const QString& startnr);
    void bildeNummernliste();
    bool pruefeAlleZugeteilt();
    void speichereAusgelosteNummern();
    void passeLosSpaltenbreitenAn(QTableWidget& grid, int minimum);

    void Button3Click();  // OK
    void Button1Click();  // Auslosung
    void Button4Click();  // Zuteilung
    void Button2Click();  // übernehmen
    void takeOutCandidate();
    void StringGrid1MouseDown(int row, int column);
    void StringGrid1DragDrop(int row, int column);

    ui::Panel* Panel1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;  // "Klasse n"
    ui::Label* Label3 = nullptr;
    ui::Edit* Edit1 = nullptr;            // first number of the block
    QTableWidget* StringGrid1 = nullptr;  // StNr., St.NEU, Fahrer, Club, intNr
    ui::ListBox* ListBox1 = nullptr;      // the candidate numbers
    QMenu* PopupMenu1 = nullptr;
    ui::Button* Button3 = nullptr;
    ui::Button* Button1 = nullptr;
    ui::Button* Button4 = nullptr;
    ui::Button* Button2 = nullptr;

    // Numbers drawn or assigned but not yet written.
    int notWritten = 0;
    // The clock that seeds "Auslosung" (UTC time of day); replaceable.
    std::function<QTime()> utcClock;

  private:
    void buildLayout();
    void buildButtons(QLayout* row);
    void bindHandlers();
    dbase::TQuery& query();
    std::vector<int> candidates() const;
    void showCandidates(const std::vector<int>& numbers);
    std::vector<draw::DrawRow> gridRows() const;
    void showRows(const std::vector<draw::DrawRow>& rows);
    void paintRows();
    // pruefeAlleZugeteilt, the check for repeated numbers and the write;
    // false when something kept the numbers from being written.
    bool writeNumbers();

    std::unique_ptr<dbase::TQuery> query_;
    struct DragStart {
        QString value;
        int row = -1;
        int column = -1;
    } drag_;
};
