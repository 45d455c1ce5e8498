#pragma once
// The questions and refusals around deleting drivers and clubs that the
// driver database window and the club management window share.

#include <QString>

namespace dbase {
class TQuery;
}

// Asks before deleting the driver and tells why a driver entered for the
// day stays. True when the driver was deleted.
bool deleteDriverAsked(dbase::TQuery& query, int pnmr, const QString& listText);
// Asks before deleting the club and its drivers and tells why a club with
// a driver entered for the day stays. True when the club was deleted.
bool deleteClubAsked(dbase::TQuery& query, int clubnummer, const QString& clubname);
// Tells the operator and returns true while participants are entered for
// the day: emptying the driver and club tables is refused then.
bool refuseDeleteAllWhileEntered(dbase::TQuery& query);
