#pragma once
// What the driver edit dialog and the club dialogs do to the tables, apart
// from their windows: taking a club back from a club line, finding a club by
// the start of its name, saving the edited driver with the reports the
// error log gets, and renaming a club.

#include "entry/store/store.h"

#include <QString>
#include <optional>

namespace dbase {
class TQuery;
}

namespace clubdialogs {

// A club line "\t<number>\t<name>" taken apart: the number, and the name
// after its tab. Throws std::invalid_argument with a German message when
// the line holds no number.
struct LineClub {
    qint64 number = 0;
    QString name;
};
LineClub clubFromListLine(const QString& line);

// The first club in name order whose name begins with the text, ignoring
// case.
struct FoundClub {
    qint64 clubnummer = 0;
    QString clubname;
};
std::optional<FoundClub> searchClub(dbase::TQuery& query, const QString& text);

enum class SaveResult {
    Saved,
    DriverNotSaved,   // "unit27 F008" logged; the window says "keine korrektur"
    ClubNotFollowed,  // the driver is saved; "unit27 F009 ..." logged
};
// Updates the driver, then moves all his participant rows of the day to his
// club. A failed update stops before the follow-up.
SaveResult saveEditedDriver(dbase::TQuery& query, const store::DriverForm& form);

// The club keeps its number and takes the name as typed; the drivers' text
// copy of the club name is left as it is.
void renameClub(dbase::TQuery& query, qint64 clubnummer, const QString& clubname);

}  // namespace clubdialogs
