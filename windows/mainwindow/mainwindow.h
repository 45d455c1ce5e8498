#pragma once
// The main window TForm1: every control, menu item, timer and popup menu of
// the race-day main window, and the procedures of the main unit that work on
// them. Declared once here; the methods are defined by concern in the
// source files beside this one (startup.cpp, storing.cpp, timeassign.cpp,
// standings.cpp, ranking.cpp, panels.cpp, ...). Other windows reach it
// through Form1 (windows/forms/forms.h).

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"

#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QCheckBox;
class QScrollArea;
namespace ui {
class StatusBar;
}
class QTableWidget;
class QTcpSocket;
class QTimer;

namespace dbase {
class TDatabase;
class TQuery;
class TTable;
}  // namespace dbase

namespace serialport {
class TSerialPort;
}

namespace settings {
struct Settings;
}

class TForm1 : public ui::Form {
    Q_OBJECT

  public:
    // Opens the event database through alias quirl15 before anything else,
    // so that a start without its tables ends before any control exists,
    // and builds the window.
    // Throws dbase::EDatabaseError with a German text when the alias, its
    // folder or one of the tables teilnehmer, fahrer, clubs is missing.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- database components ---------------------------------------------
    std::unique_ptr<dbase::TDatabase> Database1;
    std::unique_ptr<dbase::TQuery> Query1;  // the shared query of every window
    std::unique_ptr<dbase::TTable> Table1;
    std::unique_ptr<dbase::TTable> Table2;

    // --- serial port of the timing device (COM2, not connected at start)
    std::shared_ptr<serialport::TSerialPort> ComPort1;

    // --- entry fields -----------------------------------------------------
    ui::Edit* Edit1 = nullptr;  // start number
    ui::Edit* Edit2 = nullptr;  // minutes
    ui::Edit* Edit3 = nullptr;  // seconds with hundredths
    ui::Edit* Edit4 = nullptr;  // penalty seconds

    // --- lists ------------------------------------------------------------
    ui::ListBox* ListBox1 = nullptr;  // class standings
    ui::ListBox* ListBox2 = nullptr;  // still to drive
    ui::ListBox* ListBox3 = nullptr;  // overall ranking
    ui::ListBox* ListBox4 = nullptr;  // ladies' ranking
    ui::ListBox* ListBox5 = nullptr;  // received times

    // --- labels -----------------------------------------------------------
    ui::Label* Label1 = nullptr;   // shown participant: name
    ui::Label* Label2 = nullptr;   // heading of the class standings
    ui::Label* Label3 = nullptr;   // "Klasse " + n above the standings
    ui::Label* Label4 = nullptr;   // shown participant: club
    ui::Label* Label5 = nullptr;   // training text
    ui::Label* Label6 = nullptr;   // run 1 text
    ui::Label* Label7 = nullptr;   // run 2 text
    ui::Label* Label8 = nullptr;   // shown participant: start number
    ui::Label* Label9 = nullptr;   // run state: "Trainingslauf", "Lauf 1", "Lauf 2", "Fertig!"
    ui::Label* Label10 = nullptr;  // total text
    ui::Label* Label12 = nullptr;  // row caption "Lauf 2"
    ui::Label* Label13 = nullptr;  // row caption "Lauf 1"
    ui::Label* Label14 = nullptr;  // row caption "Training"
    ui::Label* Label15 = nullptr;  // standings heading "  Pl.     Stnr.   Teilnehmer"
    ui::Label* Label16 = nullptr;  // "Training"
    ui::Label* Label17 = nullptr;  // "Lauf1"
    ui::Label* Label18 = nullptr;  // "Lauf2"
    ui::Label* Label19 = nullptr;  // "Gesamt"
    ui::Label* Label24 = nullptr;  // row marker of the latest result
    ui::Label* Label26 = nullptr;  // "Klasse " + n + ":" above the still-to-drive list
    ui::Label* Label29 = nullptr;  // heading of the overall list
    ui::Label* Label30 = nullptr;  // "Damen (alle Klassen):"
    ui::Label* Label31 = nullptr;  // caption of the fastest run
    ui::Label* Label32 = nullptr;  // shown participant: driver number (hidden)
    ui::Label* Label33 = nullptr;  // shown participant: "Klasse " + n
    ui::Label* Label34 = nullptr;  // "Automatische"
    ui::Label* Label35 = nullptr;  // "Sicherung "
    ui::Label* Label36 = nullptr;  // fastest run: holder
    ui::Label* Label37 = nullptr;  // "nicht aktiviert!!"
    ui::Label* Label38 = nullptr;  // fastest run: time
    ui::Label* Label39 = nullptr;  // number of lines still to drive
    ui::Label* Label40 = nullptr;  // captions of the entry fields
    ui::Label* Label41 = nullptr;
    ui::Label* Label42 = nullptr;
    ui::Label* Label43 = nullptr;
    ui::Label* Label46 = nullptr;  // row caption "Gesamt"
    ui::Label* Label47 = nullptr;  // no-driver notice, first line
    ui::Label* Label48 = nullptr;  // no-driver notice, second line
    ui::Label* Label49 = nullptr;  // no-driver notice: start number
    ui::Label* Label50 = nullptr;  // "V " + display version
    ui::Label* Label51 = nullptr;  // last stored time, "-" at start
    ui::Label* Label52 = nullptr;  // "Letzte Zeit:"
    ui::Label* Label53 = nullptr;  // hint under the name panel
    ui::Label* Label54 = nullptr;  // "evl. Zeiten in Liste mit ESC-Taste löschen!"
    ui::Label* Label55 = nullptr;  // "(ggf. mehrfach betätigen)."
    ui::Label* Image1 = nullptr;   // start picture on Panel5

    // --- panels -----------------------------------------------------------
    ui::Panel* Panel1 = nullptr;      // class standings area
    ui::Panel* Panel2 = nullptr;      // shown participant and entry fields
    ui::Panel* Panel3 = nullptr;      // timing area; its colour is the connection lamp
    ui::Panel* Panel4 = nullptr;      // "offene Teilnehmer" (click: next-driver proposal)
    ui::Panel* Panel5 = nullptr;      // picture panel covering the standings at start
    ui::Panel* Panel6 = nullptr;      // fastest run, version and backup state
    ui::Panel* Panel8 = nullptr;      // frame of the received-times list
    ui::Panel* Panel9 = nullptr;      // hint panel of storing
    ui::Panel* Panel10 = nullptr;     // red no-driver panel
    ui::Panel* Panel11 = nullptr;     // class chooser
    ui::Panel* Panel12 = nullptr;     // "Klasse 1"
    ui::Panel* Panel13 = nullptr;     // "Klasse 2"
    ui::Panel* Panel14 = nullptr;     // "Klasse 3"
    ui::Panel* Panel15 = nullptr;     // "Klasse 4"
    ui::Panel* Panel16 = nullptr;     // "Klasse 5"
    ui::Panel* Panel17 = nullptr;     // view chooser
    ui::Panel* Panel18 = nullptr;     // "Trainingsergebnis"
    ui::Panel* Panel19 = nullptr;     // "nach Lauf 1"
    ui::Panel* Panel20 = nullptr;     // "vorläfuiges Endergebnis"
    ui::Panel* Panel21 = nullptr;     // "Klasse 6"
    ui::Panel* Panel22 = nullptr;     // start state (never shown; its colour is the state)
    ui::Panel* Panel24 = nullptr;     // result row training
    ui::Panel* Panel25 = nullptr;     // result row run 1
    ui::Panel* Panel26 = nullptr;     // result row run 2
    ui::Panel* Panel27 = nullptr;     // yellow hint about Esc in the received-times list
    ui::Panel* panel_name = nullptr;  // driver-name panel (lime while a reload is pending)

    // --- buttons, check boxes, grid ---------------------------------------
    ui::Button* Button1 = nullptr;        // "Jetzt löschen" on Panel10
    ui::Button* Button3 = nullptr;        // "getfildir" (hidden)
    ui::Button* Button4 = nullptr;        // "Abziehen"
    ui::Button* Button5 = nullptr;        // "Protokoll"
    QCheckBox* CheckBox1 = nullptr;       // "Full Automatic"
    QTableWidget* StringGrid1 = nullptr;  // points table (never visible)
    ui::StatusBar* StatusBar1 = nullptr;
    QTcpSocket* IdTCPClient1 = nullptr;  // display link

    // --- timers -----------------------------------------------------------
    QTimer* Timer1 = nullptr;  // automatic backup, 60000 ms, off
    QTimer* Timer2 = nullptr;  // one-shot 500 ms after start
    QTimer* Timer3 = nullptr;  // one-shot 1000 ms, started by FormCreate
    QTimer* Timer4 = nullptr;  // Panel22 blinker, 1000 ms, on
    QTimer* Timer5 = nullptr;  // training row blinker, 1000 ms
    QTimer* Timer6 = nullptr;  // run-1 row blinker
    QTimer* Timer7 = nullptr;  // run-2 row blinker
    QTimer* Timer8 = nullptr;  // hides Panel27, 5000 ms
    QTimer* Timer9 = nullptr;  // delayed reload, 4000 ms

    // --- main menu --------------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    // "Datei"
    QAction* Dateispeichern1 = nullptr;  // "Tageswertung speichern"
    QAction* Dateiffnen1 = nullptr;      // "Wertung einlesen"
    QAction* WertungausAutosicherungeinlesen1 = nullptr;
    QAction* FahrerDatenbankspeichern1 = nullptr;
    QAction* FahrerDatenbankeinlesen1 = nullptr;
    QAction* Klasse14 = nullptr;  // "Datenexport" > "Klasse 1" .. "Klasse 5"
    QAction* Klasse27 = nullptr;
    QAction* Klasse37 = nullptr;
    QAction* Klasse47 = nullptr;
    QAction* Klasse57 = nullptr;
    QAction* beenden1 = nullptr;
    // "Bearbeiten"
    QAction* Teilnehmererfassen1 = nullptr;        // Ctrl+F1
    QAction* FahrerVerwaltung1 = nullptr;          // Ctrl+F2
    QAction* ClubVerwaltung1 = nullptr;            // Ctrl+F3
    QAction* Grundeinstellungen1 = nullptr;        // Ctrl+F4
    QAction* TAGHEUERCP5201 = nullptr;             // Ctrl+H, checkable
    QAction* TAGHEUERCP5021 = nullptr;             // checkable
    QAction* ALGES42 = nullptr;                    // Ctrl+U, checkable
    QAction* COMporteintragen1 = nullptr;          // "Uhr mit COM verbinden", disabled
    QAction* Startzeitwirdeingetragen1 = nullptr;  // F8 "Zeitübertrag ein / aus", checkable
    QAction* Zeitwiederverwenden1 = nullptr;       // Ctrl+R
    QAction* AutomatischeSicherung1 = nullptr;     // Alt+S, checkable
    // "Anzeige"
    QAction* Klasse1 = nullptr;  // F1 .. F5, F6
    QAction* Klasse22 = nullptr;
    QAction* Klasse32 = nullptr;
    QAction* Klasse42 = nullptr;
    QAction* Klasse52 = nullptr;
    QAction* Klasse61 = nullptr;
    QAction* Ereignisprotokoll1 = nullptr;  // Ctrl+E
    QAction* N21 = nullptr;                 // "Sichtschirm", Shift+F1, disabled
    QAction* Sicherungsordner1 = nullptr;
    QAction* Anzeigeverbinden1 = nullptr;  // disabled
    // "Zeiten löschen"
    QAction* Klasse13 = nullptr;
    QAction* Klasse26 = nullptr;
    QAction* Klasse36 = nullptr;
    QAction* Klasse46 = nullptr;
    QAction* Klasse56 = nullptr;
    QAction* Klasse64 = nullptr;
    QAction* Tageswertunglschen1 = nullptr;
    // "Ergebnis-Druck"
    QAction* Klasse11 = nullptr;
    QAction* Klasse21 = nullptr;
    QAction* Klasse31 = nullptr;
    QAction* Klasse41 = nullptr;
    QAction* Klasse51 = nullptr;
    QAction* Klasse62 = nullptr;
    QAction* GesamtundDamenwertung1 = nullptr;
    QAction* UrkundenKlasse11 = nullptr;  // "Urkunden Klasse n" > "Ausdruck"
    QAction* UrkundenKlasse21 = nullptr;
    QAction* UrkundenKlasse31 = nullptr;
    QAction* UrkundenKlasse41 = nullptr;
    QAction* UrkundenKlasse51 = nullptr;
    QAction* Ergebnisdruck1 = nullptr;  // class 6 "Ausdruck"
    QAction* Dateierzeugen1 = nullptr;  // "Urkunden Klasse n" > "Datei erzeugen"
    QAction* Datei2 = nullptr;
    QAction* Dateierzeugen2 = nullptr;
    QAction* Dateierzeugen3 = nullptr;
    QAction* Dateierzeugen4 = nullptr;
    QAction* Datei3 = nullptr;
    QAction* Einzelurkunde1 = nullptr;
    QAction* AusdruckmitWohnort1 = nullptr;  // checkable
    QAction* AusdruckmitLizenz1 = nullptr;   // checkable
    // "Starterliste"
    QAction* P11 = nullptr;
    QAction* P21 = nullptr;
    QAction* P31 = nullptr;
    QAction* P41 = nullptr;
    QAction* P51 = nullptr;
    QAction* Klasse63 = nullptr;
    QAction* FehlerlisteP11 = nullptr;
    QAction* FehlerlisteP21 = nullptr;
    QAction* FehlerlisteP22 = nullptr;
    QAction* FehlerlisteP41 = nullptr;
    QAction* FehlerlisteP51 = nullptr;
    QAction* FehlerlisteK61 = nullptr;
    // "Mannschaft"
    QMenu* Mannschaft1 = nullptr;
    QAction* Mannschaftswertungerstellen1 = nullptr;
    // "Pokal-Runden"
    QAction* ADACNiedersachsen1 = nullptr;           // disabled
    QAction* ADACSdbayern1 = nullptr;                // no handler
    QAction* niederbayerMeisterschaften1 = nullptr;  // checked
    QAction* MittelWeserPokal1 = nullptr;            // disabled

    // --- popup menus --------------------------------------------------------
    // PopupMenu1: the window's own popup.
    QMenu* PopupMenu1 = nullptr;
    QAction* Startnummerndern1 = nullptr;  // "Startnummer ändern"
    QAction* Korrektur2 = nullptr;         // "Korrektur Personendaten"
    QAction* ausWertung1 = nullptr;        // "aus Wertung"
    QAction* inWertung1 = nullptr;         // "in Wertung"
    QAction* Klas1 = nullptr;              // class change 1 .. 5
    QAction* Klasse24 = nullptr;
    QAction* Klasse34 = nullptr;
    QAction* Klasse44 = nullptr;
    QAction* Klasse54 = nullptr;
    QAction* Teilnehmerlschen2 = nullptr;
    QAction* Lauf12 = nullptr;  // "Klasse 1 anzeigen" .. "Klasse 6 anzeigen"
    QAction* Klasse25 = nullptr;
    QAction* Klasse35 = nullptr;
    QAction* Klasse45 = nullptr;
    QAction* Klasse55 = nullptr;
    QAction* Klasse6anzeigen1 = nullptr;
    QAction* EingaberechtsStandard1 = nullptr;
    QAction* Eingabelinks1 = nullptr;
    // PopupMenu2: attached to no control.
    QMenu* PopupMenu2 = nullptr;
    QAction* Minutenberspringen1 = nullptr;
    QAction* Minutenkonstant1 = nullptr;
    // PopupMenu3: the result lists and the participant labels.
    QMenu* PopupMenu3 = nullptr;
    QAction* Startnummerndern2 = nullptr;  // "Startnummer ändern"
    QAction* Korrektur1 = nullptr;         // "Korrektur Club etc.."
    QAction* ausWertungnehmen1 = nullptr;  // "Wertungsverlust"
    QAction* WertungsAusschluss1 = nullptr;
    QAction* inWertungzurck1 = nullptr;
    QAction* Teilnehmerlschen1 = nullptr;
    // PopupMenu4: the class label Label33.
    QMenu* PopupMenu4 = nullptr;
    QAction* Klasse12 = nullptr;
    QAction* Klasse23 = nullptr;
    QAction* Klasse33 = nullptr;
    QAction* Klasse43 = nullptr;
    QAction* Klasse53 = nullptr;
    QAction* Klasse65 = nullptr;
    // PopupMenu5: the entry fields and the run labels.
    QMenu* PopupMenu5 = nullptr;
    QAction* Fahrersuchen2 = nullptr;       // Ctrl+F
    QAction* KorrekturTraining1 = nullptr;  // F10
    QAction* Korrekt1 = nullptr;            // F11
    QAction* KorrekturLauf11 = nullptr;     // F12
    // PopupMenu6: attached to no control.
    QMenu* PopupMenu6 = nullptr;
    QAction* Fahrersuchen1 = nullptr;

    // ===================================================================
    // Start-up, shut-down and the shell
    void FormCreate() override;
    void FormClose() override;
    void FormDestroy();
    void Timer3Timer();
    void Button3Click();
    void Grundeinstellungen1Click();
    void FahrerVerwaltung1Click();
    void ClubVerwaltung1Click();
    void Startnummerndern2Click();
    void Korrektur1Click();
    void Label1DblClick();
    void KorrekturTraining1Click();
    void Korrekt1Click();
    void KorrekturLauf11Click();
    void Label5DblClick();
    void Label6DblClick();
    void Label7DblClick();
    void EingaberechtsStandard1Click();
    void Eingabelinks1Click();
    void beenden1Click();
    void Info1Click();
    void Imageform1Click();
    void Ereignisprotokoll1Click();

    // Loading a participant
    void ergebnII();

    // Storing a run
    // Whether the run was stored.
    bool F4exit();
    void pruefeSekunden();
    void Edit1KeyPress(QChar& Key);  // bound to Edit1, Edit2 and Edit4
    void Edit3KeyPress(QChar& Key);
    void Edit2KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Edit2Change();
    void Edit2Enter();
    void Edit2Exit();
    void Edit3KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Edit4KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Edit4Enter();
    void Edit4Exit();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    // Tab in one of the four entry fields; true when the key was swallowed.
    bool ApplicationEvents1Message(QWidget* focused, int key);
    void Minutenberspringen1Click();
    void Minutenkonstant1Click();
    void CheckBox2Click();

    // Time assignment and received times
    void zeitUebernehmen();
    bool startnummerVorhanden(const QString& startnr);
    void zeitVerwerfen();
    void Edit1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Edit1Enter();
    void Edit1Exit();
    void ListBox5KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Zeitwiederverwenden1Click();
    void Button4Click();
    void Button5Click();
    void Timer8Timer();
    void Timer9Timer();

    // Next-driver proposal and run blinkers
    void bestimmeLauf();
    void starteLaufTimer();
    void Panel4Click();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();

    // Class standings, still-to-drive list, fastest run
    void lb1result(const QString& sortfeld);
    void lb2result();
    int textBreite(const QString& text);
    void FormActivate() override;

    // Overall and ladies' ranking
    void ergebnis();
    // While one lives, ergebnis shows the ladies' list at once and leaves
    // the overall list (caption, tab stops, lines) for the end of its life;
    // interim standings shown meanwhile take the overall list's place, and
    // its lines are then never built (windows/mainwindow/ranking.cpp).
    class OverallListLater {
      public:
        explicit OverallListLater(TForm1& form);
        ~OverallListLater();
        OverallListLater(const OverallListLater&) = delete;
        OverallListLater& operator=(const OverallListLater&) = delete;
        // The interim standings have taken the overall list's place: an
        // overall list waiting is not shown.
        static void takenByInterim();

      private:
        TForm1& form_;
        bool outermost_;
    };

    // After a change of stored results: every list and the fastest run of
    // the day read anew from the table (windows/mainwindow/resultrefresh.cpp).
    void refreshStoredResults();
    // The fastest run of the day from the table, into pub_bestzeit and its
    // labels.
    void showFastestRun();
    // The overall and ladies' rankings whatever the view of the class
    // standings, and the interim standings where the overall list shows them.
    void refreshRankings();
    // Reads a day file chosen by the operator (nothing for an empty name)
    // in place of the day's participants once he has confirmed it.
    void readDayFile(const QString& fileName);
    // Empties the texts of the participant shown in the main window.
    void clearShownParticipant();

    // Scoring-state changes and deletions
    void ausWertung();
    void wertungsAusschluss();
    void inWertungZurueck();
    void zeitenLoeschen(int klasse);
    void ausWertungnehmen1Click();
    void WertungsAusschluss1Click();
    void inWertungzurck1Click();
    void Klasse12Click();
    void Klasse23Click();
    void Klasse33Click();
    void Klasse43Click();
    void Klasse53Click();
    void Klasse65Click();
    void Teilnehmerlschen1Click();
    void Klasse13Click();
    void Klasse26Click();
    void Klasse36Click();
    void Klasse46Click();
    void Klasse56Click();
    void Klasse64Click();
    void Tageswertunglschen1Click();
    void Button1Click();

    // Info screen
    void N21Click();

    // Result panels and navigation
    void zeigeFahrer(const QString& name, const QString& club, const QString& startnr, const QString& klasse,
                     const QString& pnmr);
    void zeigeZwischenstand();
    void waehleListBox2Startnr(const QString& startnr);
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox2Click();
    void ListBox3DblClick();
    void Klasse1Click();
    void Klasse22Click();
    void Klasse32Click();
    void Klasse42Click();
    void Klasse52Click();
    void Klasse61Click();
    void Klasse6anzeigen1Click();
    void Panel12Click();
    void Panel13Click();
    void Panel14Click();
    void Panel15Click();
    void Panel16Click();
    void Panel21Click();
    void Panel18Click();
    void Panel19Click();
    void Panel20Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label8Click();
    void Label33Click();
    void Image1MouseMove();
    void Label1MouseMove();
    void Label2MouseMove();
    void Label3MouseMove();
    void Label4MouseMove();
    void Label5MouseMove();
    void Label6MouseMove();
    void Label7MouseMove();
    void Label8MouseMove();
    void Label33MouseMove();
    void Panel1MouseMove();
    void Panel2MouseMove();
    void Panel5MouseMove();
    void Panel6MouseMove();
    void Panel11MouseMove();
    void Panel12MouseMove();
    void Panel13MouseMove();
    void Panel14MouseMove();
    void Panel15MouseMove();
    void Panel16MouseMove();
    void Panel18MouseMove();
    void Panel19MouseMove();
    void Panel20MouseMove();
    void Panel21MouseMove();
    void Panel24MouseMove();
    void Panel25MouseMove();
    void Panel26MouseMove();
    void panel_nameMouseMove();
    void ListBox1MouseMove();

    // Timing device input
    void ComPort1RxChar(QObject* Sender, int Count);
    // "Full Automatic": Enter in the start-number field once the running
    // handler has returned, if the field still has the focus then; never a
    // second one while one is on its way.
    void pressFullAutomaticEnter();
    // The timing device went away while connected: the lamps turn red and
    // the loss is logged; F8 or the port dialog connect again.
    void comPortLost();
    // The port is connected again after a loss: the status bar says so, and
    // a few seconds later shows what it showed before the loss.
    void comPortBack();

    // Device selection, port set-up, display link
    void uhrVerbinden(bool showDialog);
    void uhrTrennen();
    void sucheComPorts();
    void comportUebernehmen();
    void zeitUebertragUmschalten();
    void zeitUebertragUmschaltenAlge();
    void zeigeTagHeuerAnzeige();
    void versteckeTagHeuerAnzeige();
    void anzeigeVerbinden();
    void anzeigeSenden(const QString& text);
    void TAGHEUERCP5201Click();
    void useLineEndOf(bool cp520);
    void TAGHEUERCP5021Click();
    void ALGES42Click();
    void COMporteintragen1Click();
    void Startzeitwirdeingetragen1Click();
    void CheckBox1Click();
    void Anzeigeverbinden1Click();

    // Drivers, clubs and participant entry
    void FahrerDatenbankspeichern1Click();
    void FahrerDatenbankeinlesen1Click();
    void Fahrersuchen1Click();
    void Fahrersuchen2Click();
    void ListBox2DblClick();
    void Teilnehmererfassen1Click();

    // Printing and files
    void Klasse11Click();
    void Klasse21Click();
    void Klasse31Click();
    void Klasse41Click();
    void Klasse51Click();
    void Klasse62Click();
    void AusdruckmitWohnort1Click();
    void AusdruckmitLizenz1Click();
    void P11Click();
    void P21Click();
    void P31Click();
    void P41Click();
    void P51Click();
    void Klasse63Click();
    void FehlerlisteP11Click();
    void FehlerlisteP21Click();
    void FehlerlisteP22Click();
    void FehlerlisteP41Click();
    void FehlerlisteP51Click();
    void FehlerlisteK61Click();
    void UrkundenKlasse11Click();
    void UrkundenKlasse21Click();
    void UrkundenKlasse31Click();
    void UrkundenKlasse41Click();
    void UrkundenKlasse51Click();
    void UrkundenKlasse61Click();
    void Ergebnisdruck1Click();
    void Einzelurkunde1Click();
    void Dateierzeugen1Click();
    void Datei2Click();
    void Dateierzeugen2Click();
    void Dateierzeugen3Click();
    void Dateierzeugen4Click();
    void Datei3Click();
    void Klasse14Click();
    void Klasse27Click();
    void Klasse37Click();
    void Klasse47Click();
    void Klasse57Click();
    void GesamtundDamenwertung1Click();
    void Mannschaftswertungerstellen1Click();
    void Mannschaftswertung1Click();
    void Mannschaft1Click();
    // Day file and automatic backup
    void Dateispeichern1Click();
    void Dateiffnen1Click();
    void WertungausAutosicherungeinlesen1Click();
    void AutomatischeSicherung1Click();  // also double click on Label34, Label35, Label37
    void Timer1Timer();
    void Sicherungsordner1Click();
    // Backup reminder and update check
    void Timer2Timer();
    void IdIcmpClient1Reply();
    // Cup points variants
    void ADACNiedersachsen1Click();
    void niederbayerMeisterschaften1Click();
    void MittelWeserPokal1Click();
    // HTML pages, error-log mail, network set-up
    void kompletteSite1Click();
    void Fehlerberichtsenden1Click();
    void NMSMTP1Connect();
    void NMSMTP1ConnectionFailed();
    void NMSMTP1SendStart();
    void NMSMTP1Failure();
    void Netzwerkeinstellungen1Click();
    void DiesenRechneralsSerververwenden1Click();
    void DiesenRechneralsClientverwenden1Click();
    void VerbindungzuHauptrechnerherstellen1Click();

  private:
    bool fullAutomaticEnterPending_ = false;
    std::optional<QString> statusBeforeDeviceLoss_;
    // The received time copied into the minutes and seconds fields, so that
    // storing retires exactly that line of ListBox5 (timeassign.cpp).
    struct AssignedTime {
        QString line;
        int row = -1;            // its row when it was assigned
        bool takenOut = false;   // taken out of the list by Enter in the list
        bool typedOver = false;  // the operator typed another time since
    };
    std::optional<AssignedTime> assignedTime_;
    void assignTime(const QString& line, int row, bool takenOut);
    void retireAssignedTime();
    void dropAssignedTime();
    void keepTimeOfRefusedStore();

    // Settings file and serial port name (startup.cpp, comport.cpp).
    settings::Settings settingsDefaults() const;
    settings::Settings currentSettings() const;
    void applySettings(const settings::Settings& values);
    void growToShowContents();
    QString comPortName() const;
    void setComPortName(const QString& name);
    bool comPortConnected() const;
    void closeComPort();
    void openCorrection(int korrmodus, const QString& lauf);

    // Window layout (layout.cpp).
    void buildWindow();
    void buildStandingsArea(QWidget* surface);
    void buildRankingArea(QWidget* surface);
    void buildParticipantPanel(QWidget* surface);
    void buildResultRows();
    void buildTimingPanel(QWidget* surface);
    void buildStillToDrivePanel(QWidget* surface);
    void buildStatePanel(QWidget* surface);
    void setFocusOrder();
    // Menus and popup menus (menus.cpp).
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildDeleteMenu();
    void buildPrintMenu();
    void buildStarterMenu();
    void buildTeamAndCupMenus();
    void buildPopupMenus();
    void attachPopupMenus();
    // Timers (timers.cpp) and the binding of every handler to its control
    // (bindings.cpp).
    void buildTimers();
    void bindHandlers();
    void nameControls();
    void bindMenuHandlers();
    void bindPopupHandlers();
    void bindControlHandlers();
    void bindMouseHandlers();
    QScrollArea* contentArea_ = nullptr;
};
