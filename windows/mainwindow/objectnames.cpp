// The main window's controls, timers and menu items get the names they are
// declared under as object names, so that run time and tests find them by
// their fixed names.
#include "windows/mainwindow/mainwindow.h"

#include "platform/ui/objectnames.h"
#include "platform/ui/statusbar.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>

// Gives the main window's members object names equal to the names they are declared under, so that
// lookups by object name, at run time or in tests, reach them. The members are split across three
// macro calls: widgets, timers, and menus. A member that appears in none of the calls gets no name
// from this method.
void TForm1::nameControls() {
    // The widgets: edit fields, the five lists, labels, the picture, the panels including
    // panel_name, buttons, the check box, the grid, the status bar and IdTCPClient1. The label and
    // panel numbers have gaps, and only the members listed here are named.
    QB_NAME_OBJECTS(Edit1, Edit2, Edit3, Edit4, ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, Label1, Label2,
                    Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label12, Label13, Label14, Label15,
                    Label16, Label17, Label18, Label19, Label24, Label26, Label29, Label30, Label31, Label32, Label33,
                    Label34, Label35, Label36, Label37, Label38, Label39, Label40, Label41, Label42, Label43, Label46,
                    Label47, Label48, Label49, Label50, Label51, Label52, Label53, Label54, Label55, Image1, Panel1,
                    Panel2, Panel3, Panel4, Panel5, Panel6, Panel8, Panel9, Panel10, Panel11, Panel12, Panel13, Panel14,
                    Panel15, Panel16, Panel17, Panel18, Panel19, Panel20, Panel21, Panel22, Panel24, Panel25, Panel26,
                    Panel27, panel_name, Button1, Button3, Button4, Button5, CheckBox1, StringGrid1, StatusBar1,
                    IdTCPClient1);
    // The nine timers, among them Timer4 to Timer7, which toggle the colours of Panel22 and
    // Panel24 to Panel26 in nextdriver.cpp.
    QB_NAME_OBJECTS(Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9);
    // The main menu with its items, and PopupMenu1 to PopupMenu6 with theirs. Items that act
    // alike, such as Fahrersuchen1 and Fahrersuchen2 or Klasse61 and Klasse6anzeigen1, are
    // separate objects, and each gets its own name.
    QB_NAME_OBJECTS(
        MainMenu1, Dateispeichern1, Dateiffnen1, WertungausAutosicherungeinlesen1, FahrerDatenbankspeichern1,
        FahrerDatenbankeinlesen1, Klasse14, Klasse27, Klasse37, Klasse47, Klasse57, beenden1, Teilnehmererfassen1,
        FahrerVerwaltung1, ClubVerwaltung1, Grundeinstellungen1, TAGHEUERCP5201, TAGHEUERCP5021, ALGES42,
        COMporteintragen1, Startzeitwirdeingetragen1, Zeitwiederverwenden1, AutomatischeSicherung1, Klasse1, Klasse22,
        Klasse32, Klasse42, Klasse52, Klasse61, Ereignisprotokoll1, N21, Sicherungsordner1, Anzeigeverbinden1, Klasse13,
        Klasse26, Klasse36, Klasse46, Klasse56, Klasse64, Tageswertunglschen1, Klasse11, Klasse21, Klasse31, Klasse41,
        Klasse51, Klasse62, GesamtundDamenwertung1, UrkundenKlasse11, UrkundenKlasse21, UrkundenKlasse31,
        UrkundenKlasse41, UrkundenKlasse51, Ergebnisdruck1, Dateierzeugen1, Datei2, Dateierzeugen2, Dateierzeugen3,
        Dateierzeugen4, Datei3, Einzelurkunde1, AusdruckmitWohnort1, AusdruckmitLizenz1, P11, P21, P31, P41, P51,
        Klasse63, FehlerlisteP11, FehlerlisteP21, FehlerlisteP22, FehlerlisteP41, FehlerlisteP51, FehlerlisteK61,
        Mannschaft1, Mannschaftswertungerstellen1, ADACNiedersachsen1, ADACSdbayern1, niederbayerMeisterschaften1,
        MittelWeserPokal1, PopupMenu1, Startnummerndern1, Korrektur2, ausWertung1, inWertung1, Klas1, Klasse24,
        Klasse34, Klasse44, Klasse54, Teilnehmerlschen2, Lauf12, Klasse25, Klasse35, Klasse45, Klasse55,
        Klasse6anzeigen1, EingaberechtsStandard1, Eingabelinks1, PopupMenu2, Minutenberspringen1, Minutenkonstant1,
        PopupMenu3, Startnummerndern2, Korrektur1, ausWertungnehmen1, WertungsAusschluss1, inWertungzurck1,
        Teilnehmerlschen1, PopupMenu4, Klasse12, Klasse23, Klasse33, Klasse43, Klasse53, Klasse65, PopupMenu5,
        Fahrersuchen2, KorrekturTraining1, Korrekt1, KorrekturLauf11, PopupMenu6, Fahrersuchen1);
}
