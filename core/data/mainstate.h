#pragma once
// Race-day state of the main unit: the globals that the run logic, the
// lists, the entry windows and the print-outs share beside the tables.
// Plain globals, as every window reads and writes them directly.

#include <QString>
#include <QStringList>

// Participant being loaded and shown.
extern int pub_startnr;  // from the start-number field
extern int pub_pnmr;     // driver number of the participant shown
extern int pub_clnr;     // club number of the participant shown

// Current view of the class lists.
extern int pub_klasse;         // 1..6, also the SQL parameter :kl_filter
extern QString pub_lauf;       // run to be stored: "trg", "lf1" or "lf2"
extern QString pub_sortfeld;   // "traing", "lauf_1" or "gesamt"
extern QString pub_listtitel;  // heading of the class standings

extern quint8 pub_fahrerdbmenue;  // 1 = driver database opened from the main menu
extern quint8 pub_fahrermodus;    // how the driver database window opens; 0 from the participant entry
extern int pub_fanmr;             // driver number the driver edit dialog is opened for
extern int pub_korrmodus;         // correction dialog: 1 = run 1, 2 = run 2, 3 = training
extern quint8 pub_listenzeit;     // 1 = the entered time came from the received-times list
extern quint8 pub_uhrverbunden;   // 1 = the timing device's port is connected
extern QString pub_uhrtyp;        // "ALGE_S4" selects the ALGE S4 line format; "-" or empty the HEUER ones
extern double pub_vorzeit;        // previously entered time, for the subtraction
extern QStringList pub_backlist;  // reuse list of received times, at most 50
extern double pub_bestzeit;       // fastest run of the day; noFastestRun when none

// Row counters of the screen lists, reset by each list while it fills.
extern int pub_platz;       // place of the current row
extern int pub_gleich;      // rows in a row that shared the previous value
extern double pub_vorwert;  // sort value of the previous row
extern int pub_zeilen;      // data rows since the last blank line
extern int pub_listindex;   // list index of the next line, blank lines included
extern int pub_wahlindex;   // list index of the current start number's row
extern int pub_platzwahl;   // place of that row (single certificate, list clicks)

extern QString pub_basisordner;  // base folder of logs and backups
extern QString pub_version;      // integer version code as text, for the update check
extern quint8 pub_pdfdrucker;    // 1 when the PDF printer is installed
extern int pub_punktemodus;      // cup points variant
extern int pub_tabstarter;       // largest place the imported points table covers

// Event texts, from the settings file and the settings dialog.
extern QString pub_veranstalter;
extern QString pub_vatitel;
extern QString pub_vatitel2;
extern QString pub_vatitel3;
extern QString pub_vadatum;
extern QString pub_vamail;
extern QString pub_vaweb;
extern QString pub_vatitel_druck;  // copy of title line 1 used by print-outs

namespace coredata {

// pub_bestzeit while no run 1 or run 2 has been stored.
inline constexpr double noFastestRun = 36000.0;
// The build's integer version code, compared with the published one.
inline constexpr const char* versionCode = "1500";

// Puts every global above back to its value at start-up, before the
// settings file, the reuse list and the environment have been read.
void resetMainState();

}  // namespace coredata
