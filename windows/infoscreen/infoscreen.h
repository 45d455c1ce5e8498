#pragma once
// The info screen for the spectators: the class standings, the participant
// at the start with his results, a running clock since his start and the
// blinking title of the run being driven. Created hidden at start with the
// other windows; the display routines of the main window keep it current
// whether it is shown or not.

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"

#include <QString>

class QTimer;

// The clock's text: whole minutes, a colon and two-digit seconds ("1:05").
QString infoClockText(int minutes, int seconds);

class TForm6 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate() override;
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

    // Left: the mirror of the main window's class standings under its
    // column headings.
    ui::Panel* Panel1 = nullptr;
    ui::ListBox* ListBox1 = nullptr;
    ui::Label* Label12 = nullptr;  // "Pl."
    ui::Label* Label13 = nullptr;  // "Stnr"
    ui::Label* Label14 = nullptr;  // "Fahrer"
    ui::Label* Label15 = nullptr;  // "Training"
    ui::Label* Label16 = nullptr;  // "Lauf 1"
    ui::Label* Label17 = nullptr;  // "Lauf 2"
    ui::Label* Label18 = nullptr;  // "Gesamt"

    // Top right, written by the class standings: the list heading and class,
    // the current participant's place, name and last result.
    ui::Panel* Panel4 = nullptr;
    ui::Label* Label22 = nullptr;  // list heading and class
    ui::Label* Label19 = nullptr;  // place text + " Platz"
    ui::Label* Label20 = nullptr;  // name
    ui::Label* Label21 = nullptr;  // "Gesamtzeit: " + last result

    // Middle right: the participant at the start. Its colour tells the
    // spectators whether he is driving (lime) or has finished (red).
    ui::Panel* Panel2 = nullptr;
    ui::Label* Label23 = nullptr;  // start status
    ui::Label* Label2 = nullptr;   // name
    ui::Label* Label1 = nullptr;   // club
    ui::Label* Label3 = nullptr;   // "StartNr. " + start number
    ui::Label* Label24 = nullptr;  // clock, "0:00"

    // Bottom right: the run titles, which blink while their run is driven,
    // and the results beside them.
    ui::Panel* Panel3 = nullptr;
    ui::Label* Label7 = nullptr;   // "Training:"
    ui::Label* Label8 = nullptr;   // "Lauf 1"
    ui::Label* Label9 = nullptr;   // "Lauf 2"
    ui::Label* Label10 = nullptr;  // "Gesamt:"
    ui::Label* Label4 = nullptr;   // training result
    ui::Label* Label5 = nullptr;   // run 1 result
    ui::Label* Label6 = nullptr;   // run 2 result
    ui::Label* Label11 = nullptr;  // total

    QTimer* Timer1 = nullptr;  // blinks Label7
    QTimer* Timer2 = nullptr;  // blinks Label8
    QTimer* Timer3 = nullptr;  // blinks Label9
    QTimer* Timer4 = nullptr;  // the clock

    // The clock's counters; the timing input sets both to 0 when a driver
    // starts.
    int clockSeconds = 0;
    int clockMinutes = 0;

  private:
    void buildStandingsPanel();
    void buildPlacePanel();
    void buildStartPanel();
    void buildRunPanel();
    void buildTimers();
};
