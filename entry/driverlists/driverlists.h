#pragma once
// What the driver database window reads from the driver and club tables:
// the rows of its two lists and the state a refresh puts into its fields,
// the items of its search fields and the rows their hits look up. Every
// function runs on the query it is given and leaves it closed.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace driverlists {

// One driver as the window shows him: a text field that is NULL shows "-".
struct DriverRow {
    int pnmr = 0;
    int clnr = 0;  // 0 when NULL
    QString sex, name, vorname, strasse, nat, plz, ort, lizenz;
    QString listLine;  // tab, number, tab, "name vorname" (the name alone without a first name)
};

struct ClubRow {
    int clubnummer = 0;
    QString clubname;
    QString listLine;  // tab, number, tab, club name
};

// Every driver by surname; every club by name.
std::vector<DriverRow> readDrivers(dbase::TQuery& query);
// The drivers with the number, in the order of readDrivers (0: also those
// without a number).
std::vector<DriverRow> readDriversNumbered(dbase::TQuery& query, int pnmr);
std::vector<ClubRow> readClubs(dbase::TQuery& query);

// The driver number of the first driver by surname; nothing for an empty
// table or a first row without a number.
std::optional<int> firstDriverNumber(dbase::TQuery& query);

// Items of the surname search: every surname, by surname.
QStringList surnames(dbase::TQuery& query);
// Items of the first-name search: the first names of the drivers with
// exactly this surname, in first-name order.
QStringList firstNames(dbase::TQuery& query, const QString& surname);

// The first driver by surname whose surname (and first name) begins with
// the text, ignoring case; an empty text begins every name.
std::optional<DriverRow> locateDriver(dbase::TQuery& query, const QString& name);
std::optional<DriverRow> locateDriver(dbase::TQuery& query, const QString& name, const QString& vorname);
// The first club by name whose name begins with the text, ignoring case.
std::optional<ClubRow> locateClub(dbase::TQuery& query, const QString& clubname);

// The club a saved driver gets, from the text of the club field: the club
// the window holds (aktClnr) when the text is its name, otherwise the first
// club of exactly that name. Nothing for an empty field (the participant
// entry finds no driver without a club) and when no club has that name: a
// driver is never saved with one club's number and another club's name.
std::optional<ClubRow> clubForSave(const std::vector<ClubRow>& clubs, const QString& text, int aktClnr);
// The message for a club field that is empty or names no club.
QString unknownClubText(const QString& text);

// True when the day holds any participant.
bool anyParticipantEntered(dbase::TQuery& query);

// Emptying the driver and club tables while participants are entered would
// leave them without names in every list while their start numbers stay
// taken: the message a window shows when it refuses that.
QString participantsEnteredText();  // "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst sind"

// What a refresh shows for the driver number and club number the window
// holds: both lists, the line to select in each (the first line when
// nothing matches, -1 for an empty list), the driver whose number matches
// (his club number then becomes the window's) and the club whose number
// matches the window's club number after that.
struct View {
    QStringList driverLines;
    int driverIndex = -1;
    std::optional<DriverRow> driver;
    QStringList clubLines;
    QStringList clubNames;
    int clubIndex = -1;
    std::optional<ClubRow> club;
    int aktClnr = 0;
};
View buildView(const std::vector<DriverRow>& drivers, const std::vector<ClubRow>& clubs, int aktPnmr, int aktClnr);

}  // namespace driverlists
