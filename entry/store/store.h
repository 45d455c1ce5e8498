#pragma once
// The rules of the driver table fahrer and the club table clubs that the
// driver and club windows share: new numbers, saving a driver with its club
// follow-up into the day's participants, deleting, the duplicate clean-up
// and the numbered list lines. Every function runs on the query it is given
// and leaves it closed; database errors propagate as dbase::EDatabaseError.

#include "core/data/numbers.h"

#include <QString>
#include <QStringList>

namespace dbase {
class TQuery;
class TTable;
}  // namespace dbase

namespace store {

// New driver and club numbers: highest + 1, 1 for an empty table.
using coredata::nextClubNumber;
using coredata::nextDriverNumber;
// Inserts a club under the next number, the name as typed; returns the number.
int createClub(dbase::TQuery& query, const QString& clubname);

// What a driver window holds when it saves a driver: the texts of its fields
// and the club it has chosen (aktClnr, aktClubname).
struct DriverForm {
    QString numberLabel;  // empty: the driver is saved as number 999
    double aktClnr = 0;
    QString sex, name, vorname, strasse, nat, plz, ort, lizenz;
    QString clubField;  // the club field's text; empty writes "-"
    QString aktClubname;
};

// The number a save writes: the label's number, 999 when the label is empty.
int driverNumberOf(const DriverForm& form);
// Insert or update, then the club follow-up (mannum of all the driver's
// participant rows). Empty fields are written as "-".
void insertDriver(dbase::TQuery& query, const DriverForm& form);
void updateDriver(dbase::TQuery& query, const DriverForm& form);
// The update without the follow-up, for a window that reports a failed
// follow-up on its own.
void updateDriverRow(dbase::TQuery& query, const DriverForm& form);
// The follow-up alone: all participant rows of the driver get the club.
void followClubIntoParticipants(dbase::TQuery& query, int pnmr, double clnr);

// True when any participant row of the day carries the driver number.
bool isDriverEntered(dbase::TQuery& query, int pnmr);

enum class DeleteOutcome {
    Deleted,
    Refused,  // a driver concerned is entered for the day: his participant rows would lose him
};
// The question the window asks before deleting a driver:
// "Achtung! Sie löschen den Fahrer <listText> aus der Datenbank".
QString deleteDriverQuestion(const QString& listText);
// The message of a refused driver deletion.
QString driverEnteredText();  // "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist"
// Deletes the driver unless he is entered for the day.
DeleteOutcome deleteDriver(dbase::TQuery& query, int pnmr);
// The question before deleting a club: "Achtung! Sie löschen den Club <clubname>".
QString deleteClubQuestion(const QString& clubname);
// "Löschvorgang nicht möglich, solange Fahrer des Clubs zur Tageswertung erfasst sind"
QString clubDriversEnteredText();
// Deletes the club and its drivers unless any driver of the club is
// entered for the day.
DeleteOutcome deleteClub(dbase::TQuery& query, int clubnummer);

// The question before emptying both tables; the window colours itself red
// around it.
QString deleteAllDriversQuestion();  // driver database window
QString deleteAllClubsQuestion();    // club management window
// Empties fahrer and clubs and packs both files through the table
// component, then checks that no one else holds the main window's driver
// table. The caller has asked first.
void deleteAllDriversAndClubs(dbase::TQuery& query, dbase::TTable& packTable, dbase::TTable& driverTable);

// The duplicate clean-up. The first row of each driver number keeps it; a
// further row that is an exact copy of it is deleted ("Doppeleintrage
// Nr.<nr> <name> <vorname> gelöscht!"); a further row that differs, and a
// row numbered 0 or less, is another driver and gets the next free number
// ("Nr.<nr> doppelt vergeben: <name> <vorname> hat die neue Nr.<neu>
// erhalten." / "Ohne gültige Nummer: ..."). Returns one report line per row
// changed; no driver is lost. Runs on a query of its own.
QStringList loescheDoppelteFahrer(dbase::TQuery& query);

// NumberedListLine: tab, number, tab, text. List boxes of these lines get
// the tab stops 5 and 30.
QString numberedListLine(qint64 number, const QString& text);
// The list text of a driver: surname, blank, first name; the surname alone
// when the first name is NULL.
QString driverListText(const QString& name, const QString& vorname, bool vornameIsNull);
// The number between the first and the second tab. Throws
// std::invalid_argument with a German message when there is none.
qint64 numberFromListLine(const QString& line);

}  // namespace store
