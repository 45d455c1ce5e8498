/*
 * Hands over the day's ranking rows at each refresh with as little reading as the table
 * generations allow. forEach compares the generations of fahrer and clubs with those of the last
 * call. When they changed, or the last full read did not finish, readAll runs the full ranking
 * statement and fills the driver cache. Otherwise rows_ names the participant records to read
 * again. When it cannot, or reading them fails, readScored reads every scored participant and
 * joins each to its driver's rows from byDriver_. When there are no changed records, the kept rows
 * are handed over as they are.
 */
#include "core/lists/rankingreader.h"

#include "core/lists/listqueries.h"
#include "core/lists/querycolumns.h"
#include "core/lists/tablegenerations.h"
#include "platform/dbase/database.h"

namespace lists {

namespace {

// The participant's part of a ranking row, and where the statement puts it.
struct ScoredColumns {
    // Each field is looked up by column name, so the object must be built after its statement is
    // opened, as every caller does.
    explicit ScoredColumns(dbase::TQuery& q)
        : satz(field(q, "satz")),
          pnmr(field(q, "pnmr")),
          startnr(field(q, "startnr")),
          klasse(field(q, "klasse")),
          gesamt(field(q, "gesamt")),
          zeitgleich(field(q, "zeitgleich")),
          straf1(field(q, "straf1")),
          straf2(field(q, "straf2")) {}
    RankingRow read(const QString& name, const QString& club) const {
        return {int(startnr.AsInteger()), name, club, int(klasse.AsInteger()), gesamt.AsFloat(), straf1.AsFloat(),
                straf2.AsFloat()};
    }
    // The order key is gesamt and zeitgleich, matching the statement's "order by", together with
    // the record number.
    RowPlace place() const { return {{orderValue(gesamt), orderValue(zeitgleich)}, std::uint32_t(satz.AsInteger())}; }
    dbase::TField satz, pnmr, startnr, klasse, gesamt, zeitgleich, straf1, straf2;
};

}  // namespace

QString scoredParticipantsSql() {
    return QStringLiteral(
        "select t._rowid_ as satz, t.pnmr, t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse from "
        "teilnehmer.dbf t where t.gesamt > 0 order by t.gesamt, t.zeitgleich");
}

// The condition gesamt > 0 means a record that is no longer scored returns no row.
QString scoredParticipantSql() {
    return QStringLiteral(
        "select t._rowid_ as satz, t.pnmr, t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse from "
        "teilnehmer.dbf t where t._rowid_ = :satz and t.gesamt > 0");
}

// The driver's rows with their clubs in the order the ranking's joins meet them.
QString rankingDriverSql() {
    // A driver number matching several fahrer rows, or a driver matching several club rows, yields
    // one row each, in record order.
    return QStringLiteral(
        "select f.sex, f.name, f.vorname, c.clubname from fahrer.dbf f LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
        "f.clnr where f.pnmr = :pnmr order by f._rowid_, c._rowid_");
}

void RankingReader::forEach(dbase::TQuery& query, const Take& take) {
    const TableGenerations now = tableGenerations(query, {"teilnehmer", "fahrer", "clubs"});
    // now[1] and now[2] are fahrer and clubs, in the order of the list passed above.
    const TableGenerations drivers{now[1], now[2]};
    // The generations are stored before the choice, so the next call compares against this one.
    const bool driversAsRead = complete_ && sameGenerations(drivers, driversGenerations_);
    driversGenerations_ = drivers;
    if (!driversAsRead) return readAll(query, take, now[0]);
    const std::optional<std::vector<std::uint32_t>> records = rows_.recordsToRead(now[0]);
    // No record list (nullopt), or a failed reread, means reading every scored participant. An
    // empty list means nothing changed, so the kept rows are handed over unchanged.
    if (!records || (!records->empty() && !readAgain(query, *records, *now[0]))) return readScored(query, take, now[0]);
    for (const auto& kept : rows_.rows()) take(kept.row.row, kept.row.lady);
}

void RankingReader::readAll(dbase::TQuery& query, const Take& take, std::optional<qint64> generation) {
    // Cleared first and set only after finishFull, so a read that stops early sends the next
    // forEach into readAll again.
    complete_ = false;
    byDriver_.clear();
    rows_.startFull();
    open(query, rankingSql());
    const ScoredColumns participant(query);
    const NameColumns names(query);
    const dbase::TField club = field(query, "clubname");
    const dbase::TField sex = field(query, "sex");
    qint64 lastSatz = -1;
    std::vector<DriverRow>* collecting = nullptr;  // the rows of a driver met for the first time
    for (; !query.Eof(); query.Next()) {
        const DriverRow driver{names.text(), club.AsString(), sex.AsString() == QLatin1String("w")};
        // A participant's rows follow one another, one for each row of his driver's.
        if (const qint64 record = participant.satz.AsInteger(); record != lastSatz) {
            lastSatz = record;
            const double pnmr = participant.pnmr.AsFloat();
            collecting = byDriver_.contains(pnmr) ? nullptr : &byDriver_[pnmr];
        }
        if (collecting) collecting->push_back(driver);
        rows_.add(participant.place(), {participant.read(driver.name, driver.club), driver.lady});
        // take receives the row as stored in rows_.
        take(rows_.rows().back().row.row, driver.lady);
    }
    query.Close();
    rows_.finishFull(generation);
    complete_ = true;
}

void RankingReader::readScored(dbase::TQuery& query, const Take& take, std::optional<qint64> generation) {
    rows_.startFull();
    dbase::TQuery lookup(query.database());
    open(query, scoredParticipantsSql());
    const ScoredColumns participant(query);
    for (; !query.Eof(); query.Next()) {
        if (participant.pnmr.IsNull()) continue;  // joins no driver
        // A participant whose driver has no rows adds nothing.
        for (const DriverRow& driver : driverRows(lookup, participant.pnmr.AsFloat())) {
            rows_.add(participant.place(), {participant.read(driver.name, driver.club), driver.lady});
            take(rows_.rows().back().row.row, driver.lady);
        }
    }
    query.Close();
    rows_.finishFull(generation);
}

bool RankingReader::readAgain(dbase::TQuery& query, const std::vector<std::uint32_t>& records, qint64 generation) {
    dbase::TQuery lookup(query.database());
    return rows_.readAgain(
        query, scoredParticipantSql(), records, generation, {},
        [&](dbase::TQuery& q, std::vector<KeptRows<Ranked>::Kept>& fresh) {
            const ScoredColumns participant(q);
            if (participant.pnmr.IsNull()) return;  // joins no driver
            for (const DriverRow& driver : driverRows(lookup, participant.pnmr.AsFloat()))
                fresh.push_back({participant.place(), {participant.read(driver.name, driver.club), driver.lady}});
        });
}

const std::vector<RankingReader::DriverRow>& RankingReader::driverRows(dbase::TQuery& lookup, double pnmr) {
    // The returned reference points into byDriver_, and callers iterate it before any further
    // lookup.
    if (const auto known = byDriver_.constFind(pnmr); known != byDriver_.constEnd()) return *known;
    std::vector<DriverRow> rows;
    dbase::setSql(lookup, rankingDriverSql());
    lookup.ParamByName(QStringLiteral("pnmr")).setAsFloat(pnmr);
    lookup.Open();
    const NameColumns names(lookup);
    const dbase::TField club = field(lookup, "clubname");
    const dbase::TField sex = field(lookup, "sex");
    for (; !lookup.Eof(); lookup.Next())
        rows.push_back({names.text(), club.AsString(), sex.AsString() == QLatin1String("w")});
    lookup.Close();
    // An empty result is stored too, so a driver number without rows is not queried again.
    return *byDriver_.insert(pnmr, std::move(rows));
}

}  // namespace lists
