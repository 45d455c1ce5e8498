/*
 * Defines the race-day globals of the main unit and gives them their start values. The definitions
 * carry no initialisers, so they begin as zero or empty. resetMainState then assigns the start
 * values once, when this file's globals are initialised through startValuesSet, and again whenever
 * a caller wants the start-up state back.
 */
#include "core/data/mainstate.h"

// The start values live in resetMainState alone; the definitions below are
// given them once, when this file's globals are initialised.
int pub_startnr;
int pub_pnmr;
int pub_clnr;

int pub_klasse;
QString pub_lauf;
QString pub_sortfeld;
QString pub_listtitel;

quint8 pub_fahrerdbmenue;
int pub_korrmodus;
quint8 pub_fahrermodus;
int pub_fanmr;
quint8 pub_listenzeit;
quint8 pub_uhrverbunden;
QString pub_uhrtyp;
double pub_vorzeit;
QStringList pub_backlist;
double pub_bestzeit;

int pub_platz;
int pub_gleich;
double pub_vorwert;
int pub_zeilen;
int pub_listindex;
int pub_wahlindex;
int pub_platzwahl;

QString pub_basisordner;
QString pub_version;
quint8 pub_pdfdrucker;
int pub_punktemodus;
int pub_tabstarter;

QString pub_veranstalter;
QString pub_vatitel;
QString pub_vatitel2;
QString pub_vatitel3;
QString pub_vadatum;
QString pub_vamail;
QString pub_vaweb;
QString pub_vatitel_druck;

namespace coredata {

// The numbers go to 0 except pub_klasse, pub_bestzeit, pub_vorwert and pub_punktemodus. The view
// starts on class 1, sorted by gesamt, with lf2 as the run to store.
void resetMainState() {
    pub_startnr = 0;
    pub_pnmr = 0;
    pub_clnr = 0;
    pub_klasse = 1;
    pub_lauf = QStringLiteral("lf2");
    pub_sortfeld = QStringLiteral("gesamt");
    pub_listtitel = QStringLiteral("vorläufiges Gesamtergebnis");
    pub_fahrerdbmenue = 0;
    pub_korrmodus = 0;
    pub_fahrermodus = 0;
    pub_fanmr = 0;
    pub_listenzeit = 0;
    pub_uhrverbunden = 0;
    pub_uhrtyp.clear();
    pub_vorzeit = 0;
    pub_backlist.clear();
    pub_bestzeit = noFastestRun;
    pub_platz = pub_gleich = pub_zeilen = pub_listindex = pub_wahlindex = pub_platzwahl = 0;
    pub_vorwert = 90000.0;
    pub_basisordner.clear();
    // The version text is the build's code from the header.
    pub_version = QString::fromLatin1(versionCode);
    pub_pdfdrucker = 0;
    pub_punktemodus = 9;
    pub_tabstarter = 0;
    // Each event text is cleared through a pointer, so all eight are reset in one loop.
    for (QString* text : {&pub_veranstalter, &pub_vatitel, &pub_vatitel2, &pub_vatitel3, &pub_vadatum, &pub_vamail,
                          &pub_vaweb, &pub_vatitel_druck})
        text->clear();
}

namespace {
// Runs after the definitions above (same file, so in order of definition).
const bool startValuesSet = (resetMainState(), true);
}  // namespace

}  // namespace coredata
