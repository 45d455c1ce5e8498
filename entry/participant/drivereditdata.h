#pragma once
// What the driver edit dialog shows when it is opened from the participant
// entry or the main window: all clubs, and one driver with his club.

#include <QString>
#include <optional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace participant {

struct ClubRow {
    int clubnummer = 0;
    QString clubname;
    QString region;
};
// Every club in name order.
std::vector<ClubRow> clubsInNameOrder(dbase::TQuery& query);

struct DriverEditData {
    int pnmr = 0;
    int clnr = 0;
    QString sex, name, vorname, strasse, nat, plz, ort, lizenz, club, region;
    QString clubname;  // empty when the club number has no club row
};

// Driver number of the participant with the start number. Throws with a
// German message when no participant has it, or participants of more than
// one driver (a start number given twice must not open the wrong driver).
int driverOfStartNumber(dbase::TQuery& query, int startnr);

// The driver with his club read over all drivers, as the main window's
// correction opens him; nothing when the driver number has no row.
std::optional<DriverEditData> driverWithClub(dbase::TQuery& query, int pnmr);

// The driver shown in the entry's detail panel.
std::optional<DriverEditData> driverForDetailPanel(dbase::TQuery& query, int pnmr);

// The driver number of a detail label such as "interne Nr.: 17": the text
// after the colon (at most 10 characters, trimmed), the whole text without
// a colon.
QString driverNumberFromText(const QString& text);

}  // namespace participant
