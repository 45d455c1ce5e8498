#pragma once
// Every scored participant of the day by total, as the ranking statement
// gives them, with the drivers and clubs read again only when one of those
// tables changed: the ranking is read after every store of a run 2, and
// then only the participants' own table has changed. Each participant's
// driver and club come from what the last full read (or, for a driver not
// seen before, a read of that driver) found, in the statement's order.

#include "core/lists/rankingline.h"
#include "core/lists/tablegenerations.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace lists {

// The statements behind the reader (the full one is rankingSql).
QString scoredParticipantsSql();
QString rankingDriverSql();

class RankingReader {
  public:
    // As forEachRankingRow hands them over; lady: the driver's sex is "w".
    void forEach(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take);

  private:
    // One row of the driver's (a driver number may be held twice) with the
    // row of his club.
    struct DriverRow {
        QString name;  // name + " " + vorname
        QString club;
        bool lady = false;
    };
    // Whether drivers and clubs hold what the last full read found.
    bool driversAsRead(dbase::TQuery& query);
    void readAll(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take);
    void readScored(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take);
    const std::vector<DriverRow>& driverRows(dbase::TQuery& lookup, double pnmr);

    TableGenerations driversGenerations_;  // of fahrer and clubs
    bool complete_ = false;                // the last full read went to its end
    QHash<double, std::vector<DriverRow>> byDriver_;
};

}  // namespace lists
