#pragma once
// Texts, statements and rows of the add-driver form: the start number it
// proposes, the participant row it appends, the driver it deletes, and the
// live rows it edits. Each free function runs on the query it is given and
// leaves it closed.

#include "entry/store/store.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dbase {
class TDatabase;
class TQuery;
}  // namespace dbase

namespace adddriver {

QString adoptQuestion(const QString& vorname, const QString& name, int klasse, const QString& startnr);
QString deleteDriverQuestion();  // "Sie löschen den ausgewählten Fahrer aus der Datenbank!! "
QString searchAgainQuestion();   // "Fahrer nicht gefunden, Wollen Sie neu suchen? "
QString clubFoundText();         // "Suche erfolgreich"

// The class's last start number + 1; own + 1 when the class has none yet.
int proposedStartNumber(dbase::TQuery& query, int klasse, int own);
// Appends the participant with zero results through a live query of
// teilnehmer.
void appendParticipant(dbase::TQuery& query, int pnmr, int startnr, int klasse, int mannum);
void deleteDriver(dbase::TQuery& query, int pnmr);

// The orders the form lists the drivers in.
enum class DriverOrder {
    NameAndFirstName,  // browsing: "order by name, vorname"
    Name,              // after a search or a deletion: "order by name"
    None,              // the table as it stands, for a new row
};

// The rows the add-driver form edits in place: the drivers of fahrer, the
// clubs and the participants of the day, each through a live query of its
// own. Typing goes into the current driver row at once; it is stored when
// the form posts it.
class AddDriverRows {
  public:
    explicit AddDriverRows(dbase::TDatabase& db);
    ~AddDriverRows();

    // All clubs by name; the current club is the first.
    void openClubs();
    // clubnummer, clubname of every club, in the order opened; the current
    // club is the first afterwards.
    std::vector<QStringList> clubLines();
    void openDrivers(DriverOrder order);
    // name, vorname, pnmr of every driver, in the order opened; the current
    // driver is the first afterwards.
    std::vector<QStringList> driverLines();

    // The number a new driver gets: highest + 1.
    int nextDriverNumber();
    // A new driver row under the number with the names given, in the
    // drivers as opened.
    void appendDriver(int number, const QString& name, const QString& vorname);

    bool hasDriver() const;
    QString driverField(const QString& field) const;  // "" without a driver row
    QString clubField(const QString& field) const;    // "" without a club row
    // Into the current driver row, only when the text differs.
    void setDriverField(const QString& field, const QString& text);

    // Moves to the first club by name whose name begins with the text,
    // ignoring case; false when none does.
    bool locateClub(const QString& typed);
    // The driver takes the club found (clnr, region, club).
    void takeFoundClub();
    // Appends a club row under the next number, listed by number; returns
    // the number. Its name follows through nameClub.
    int appendClub();
    bool hasClub() const;
    // Names and stores the current club row and lists the clubs by name
    // again.
    void nameClub(const QString& name);

    // Stores the current driver row.
    void postDriver();
    // Enters the stored driver for the day in the class with the start
    // number and zero results; his club is the driver's clnr, or the
    // current club when the driver has none.
    void enterForTheDay(int startnr, int klasse);
    // The class's last start number + 1; own + 1 when the class has none.
    int proposedStartNumber(int klasse, int own);

    // Drops the unsaved changes of the current driver and deletes him from
    // fahrer, unless he is entered for the day (his participant rows would
    // lose their driver).
    store::DeleteOutcome deleteCurrentDriver();

    // Moves to the first driver with the name (drivers listed by name).
    bool locateDriver(const QString& name);
    // Moves to the first driver with name and first name; to the first row
    // and false when there is none.
    bool locateDriver(const QString& name, const QString& vorname);

    void closeDrivers();
    // Drops unsaved changes and closes every query.
    void close();

  private:
    std::unique_ptr<dbase::TQuery> drivers_;       // fahrer, live
    std::unique_ptr<dbase::TQuery> clubs_;         // clubs, live
    std::unique_ptr<dbase::TQuery> participants_;  // teilnehmer, live
};

}  // namespace adddriver
