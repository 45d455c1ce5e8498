#pragma once
// Every scored participant of the day by total, as the ranking statement
// gives them. The ranking is read after every store of a run 2, and then
// only the participants' own table has changed, in the records we wrote:
// the reader keeps the scored participants with their records and reads
// again only those records (all of them when it does not know which
// changed), and the drivers and clubs only when one of those tables
// changed. Each participant's driver and club come from what the last full
// read (or, for a driver not seen before, a read of that driver) found.

#include "core/lists/keptrows.h"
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
QString scoredParticipantSql();  // one record of those, by :satz
QString rankingDriverSql();

class RankingReader {
  public:
    using Take = std::function<void(const RankingRow&, bool lady)>;
    // As forEachRankingRow hands them over; lady: the driver's sex is "w".
    void forEach(dbase::TQuery& query, const Take& take);

  private:
    // One row of the driver's (a driver number may be held twice) with the
    // row of his club.
    struct DriverRow {
        QString name;  // name + " " + vorname
        QString club;
        bool lady = false;
    };
    // A row as handed over.
    struct Ranked {
        RankingRow row;
        bool lady = false;
    };
    void readAll(dbase::TQuery& query, const Take& take, std::optional<qint64> generation);
    void readScored(dbase::TQuery& query, const Take& take, std::optional<qint64> generation);
    // False when reading failed (the rows are then read whole).
    bool readAgain(dbase::TQuery& query, const std::vector<std::uint32_t>& records, qint64 generation);
    const std::vector<DriverRow>& driverRows(dbase::TQuery& lookup, double pnmr);

    TableGenerations driversGenerations_;  // of fahrer and clubs
    bool complete_ = false;                // the last full read went to its end
    QHash<double, std::vector<DriverRow>> byDriver_;
    KeptRows<Ranked> rows_;  // as last handed over
};

}  // namespace lists
