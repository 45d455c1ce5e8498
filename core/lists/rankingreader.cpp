#include "core/lists/rankingreader.h"

#include "core/lists/listqueries.h"
#include "core/lists/querycolumns.h"
#include "core/lists/tablegenerations.h"
#include "platform/dbase/database.h"

namespace lists {

namespace {

// The participant's part of a ranking row.
struct ScoredColumns {
    explicit ScoredColumns(dbase::TQuery& q)
        : pnmr(field(q, "pnmr")),
          startnr(field(q, "startnr")),
          klasse(field(q, "klasse")),
          gesamt(field(q, "gesamt")),
          straf1(field(q, "straf1")),
          straf2(field(q, "straf2")) {}
    RankingRow read(const QString& name, const QString& club) const {
        return {int(startnr.AsInteger()), name, club, int(klasse.AsInteger()), gesamt.AsFloat(), straf1.AsFloat(),
                straf2.AsFloat()};
    }
    dbase::TField pnmr, startnr, klasse, gesamt, straf1, straf2;
};

}  // namespace

QString scoredParticipantsSql() {
    return QStringLiteral(
        "select t.pnmr, t.startnr, t.straf1, t.straf2, t.gesamt, t.klasse from teilnehmer.dbf t where t.gesamt > 0 "
        "order by t.gesamt, t.zeitgleich");
}

// The driver's rows with their clubs in the order the ranking's joins meet them.
QString rankingDriverSql() {
    return QStringLiteral(
        "select f.sex, f.name, f.vorname, c.clubname from fahrer.dbf f LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
        "f.clnr where f.pnmr = :pnmr order by f._rowid_, c._rowid_");
}

void RankingReader::forEach(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take) {
    if (driversAsRead(query))
        readScored(query, take);
    else
        readAll(query, take);
}

bool RankingReader::driversAsRead(dbase::TQuery& query) {
    TableGenerations now = tableGenerations(query, {"fahrer", "clubs"});
    const bool same = complete_ && sameGenerations(now, driversGenerations_);
    driversGenerations_ = std::move(now);
    return same;
}

void RankingReader::readAll(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take) {
    complete_ = false;
    byDriver_.clear();
    open(query, rankingSql());
    const ScoredColumns participant(query);
    const dbase::TField satz = field(query, "satz");
    const NameColumns names(query);
    const dbase::TField club = field(query, "clubname");
    const dbase::TField sex = field(query, "sex");
    qint64 lastSatz = -1;
    std::vector<DriverRow>* collecting = nullptr;  // the rows of a driver met for the first time
    for (; !query.Eof(); query.Next()) {
        const DriverRow driver{names.text(), club.AsString(), sex.AsString() == QLatin1String("w")};
        // A participant's rows follow one another, one for each row of his driver's.
        if (const qint64 record = satz.AsInteger(); record != lastSatz) {
            lastSatz = record;
            const double pnmr = participant.pnmr.AsFloat();
            collecting = byDriver_.contains(pnmr) ? nullptr : &byDriver_[pnmr];
        }
        if (collecting) collecting->push_back(driver);
        take(participant.read(driver.name, driver.club), driver.lady);
    }
    query.Close();
    complete_ = true;
}

void RankingReader::readScored(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take) {
    dbase::TQuery lookup(query.database());
    open(query, scoredParticipantsSql());
    const ScoredColumns participant(query);
    for (; !query.Eof(); query.Next()) {
        if (participant.pnmr.IsNull()) continue;  // joins no driver
        for (const DriverRow& driver : driverRows(lookup, participant.pnmr.AsFloat()))
            take(participant.read(driver.name, driver.club), driver.lady);
    }
    query.Close();
}

const std::vector<RankingReader::DriverRow>& RankingReader::driverRows(dbase::TQuery& lookup, double pnmr) {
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
    return *byDriver_.insert(pnmr, std::move(rows));
}

}  // namespace lists
