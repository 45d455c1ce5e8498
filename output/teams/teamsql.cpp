/*
 * Reads the event tables through one shared query and rebuilds the team table manns from them.
 * countStarters gives each class's entry count, clubsOfTheDay the club groups and
 * scoredParticipants the ranked rows. mannschaftenBerechnen scores those rows in memory with
 * scoreClubs, names each club's drivers from the same rows and writes every team in one step.
 * readTeams reads manns back, best sum first. Each function sets its statement, opens it, reads
 * everything and closes it before returning, so the next function can reuse the query.
 */
#include "output/teams/teamsql.h"

#include "platform/dbase/database.h"

#include <QHash>
#include <map>

namespace teams {

namespace {

// Left joins keep participants that have no driver row or no matching club; their club number
// comes back null.
const char* const clubsJoin =
    "from teilnehmer t left join fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr ";

// Needs the statement already set and its parameter bound; it reads the count from the first row
// and closes, so the query is free for the next statement.
int countOf(dbase::TQuery& query) {
    query.Open();
    const int n = int(query.FieldByName("anzahl").AsInteger());
    query.Close();
    return n;
}

std::optional<int> optionalNumber(const dbase::TField& field) {
    if (field.IsNull()) return std::nullopt;
    return int(field.AsInteger());
}

// Every club row by its number, in the order of the numbers (a number held
// twice makes two teams).
std::multimap<double, ClubEntry> clubsByNumber(dbase::TQuery& query) {
    // Keyed by the number as a double, matching the double lookup in mannschaftenBerechnen; rows
    // with a null number are dropped, so every entry holds a number.
    dbase::setSql(query, "select clubnummer, clubname from clubs order by clubnummer");
    query.Open();
    std::multimap<double, ClubEntry> clubs;
    const dbase::TField number = query.FieldByName("clubnummer");
    const dbase::TField name = query.FieldByName("clubname");
    for (; !query.Eof(); query.Next())
        if (!number.IsNull()) clubs.emplace(number.AsFloat(), ClubEntry{int(number.AsInteger()), name.AsString()});
    query.Close();
    return clubs;
}

// A driver's name as his first driver row has it, which the participants'
// join meets first.
QHash<int, QString> driverNames(const std::vector<ParticipantRow>& rows) {
    QHash<int, QString> names;
    // Rows come in ranking order, so the first row met for a driver wins and later rows with the
    // same number are ignored.
    for (const ParticipantRow& row : rows)
        if (!names.contains(row.pnmr)) names.insert(row.pnmr, row.name);
    return names;
}

QVariantMap teamRow(const ClubEntry& club, const ClubScore& score) {
    // The keys are the manns column names that readTeams and driverOf read back; clubsByNumber
    // stores only entries with a number, so the dereference always has one.
    QVariantMap row{
        {"clubnr", *club.clubnummer}, {"mannam", club.clubname}, {"allpunk", score.sum()}, {"starter", score.starter}};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const TeamDriver& driver = score.best[size_t(i)];
        row.insert("fnmr" + n, driver.pnmr);
        row.insert("punk" + n, driver.points);
        row.insert("fanam" + n, driver.name);
    }
    return row;
}

void nameDrivers(const QHash<int, QString>& names, ClubScore& score) {
    for (TeamDriver& driver : score.best)
        driver.name = driver.points > 0 ? names.value(driver.pnmr) : QStringLiteral("-");
}

TeamDriver driverOf(dbase::TQuery& query, int i) {
    const QString n = QString::number(i);
    return {int(query.FieldByName("fnmr" + n).AsInteger()), query.FieldByName("punk" + n).AsFloat(),
            query.FieldByName("fanam" + n).AsString()};
}

}  // namespace

StarterCounts countStarters(dbase::TQuery& query) {
    StarterCounts counts;
    for (int k = 1; k <= 6; ++k) {
        // Counts every entry of the class, whatever its total, so this count includes participants
        // still to drive and those excluded.
        dbase::setSql(query, "select count (klasse) as anzahl from teilnehmer where klasse =:zklasse");
        query.ParamByName("zklasse").setAsInteger(k);
        counts.perClass[k] = countOf(query);
    }
    // count(klasse) skips rows whose class is null.
    dbase::setSql(query, "select count (klasse) as anzahl from teilnehmer");
    counts.gesamt = countOf(query);
    return counts;
}

std::vector<ClubEntry> clubsOfTheDay(dbase::TQuery& query) {
    dbase::setSql(query,
                  QStringLiteral("select  c.clubnummer, c.clubname ") + clubsJoin + "group by clubnummer, clubname");
    query.Open();
    std::vector<ClubEntry> clubs;
    for (; !query.Eof(); query.Next())
        clubs.push_back({optionalNumber(query.FieldByName("clubnummer")), query.FieldByName("clubname").AsString()});
    query.Close();
    return clubs;
}

std::vector<ParticipantRow> scoredParticipants(dbase::TQuery& query, bool withClassSix) {
    // The order by total, then zeitgleich, is the ranking that scoreClubs relies on, since it
    // hands out ranks by position.
    dbase::setSql(query,
                  QStringLiteral("select t.gesamt, t.zeitgleich, t.klasse, t.pnmr,  c.clubnummer, f.name, f.vorname ") +
                      clubsJoin + (withClassSix ? "where t.klasse < 7 " : "where t.klasse < 6 ") +
                      " order by gesamt, zeitgleich");
    query.Open();
    std::vector<ParticipantRow> rows;
    const dbase::TField gesamt = query.FieldByName("gesamt"), klasse = query.FieldByName("klasse"),
                        pnmr = query.FieldByName("pnmr"), clubnummer = query.FieldByName("clubnummer"),
                        name = query.FieldByName("name"), vorname = query.FieldByName("vorname");
    for (; !query.Eof(); query.Next())
        rows.push_back({gesamt.AsFloat(), int(klasse.AsInteger()), int(pnmr.AsInteger()), optionalNumber(clubnummer),
                        name.AsString() + " " + vorname.AsString()});
    query.Close();
    return rows;
}

void mannschaftenBerechnen(dbase::TQuery& query, const std::vector<ClubEntry>& clubs, const StarterCounts& starters,
                           bool withClassSix) {
    // The participant rows are read completely before clubsByNumber reuses the query. Example: a
    // club whose best three earned 10, 4.33 and 1 gets allpunk 15.33.
    const std::vector<ParticipantRow> rows = scoredParticipants(query, withClassSix);
    const std::map<int, ClubScore> scores = scoreClubs(rows, starters, withClassSix);
    const std::multimap<double, ClubEntry> clubRows = clubsByNumber(query);
    const QHash<int, QString> names = driverNames(rows);
    std::vector<QVariantMap> teams;
    for (const ClubEntry& group : clubs) {
        if (!group.clubnummer) continue;
        const auto score = scores.find(*group.clubnummer);
        // A club without any scoring driver forms no team.
        if (score == scores.end() || score->second.sum() == 0) continue;
        ClubScore named = score->second;
        nameDrivers(names, named);
        const auto [first, last] = clubRows.equal_range(double(*group.clubnummer));
        // Every clubs row with this number gets its own team, and each of those teams carries the
        // same score.
        for (auto club = first; club != last; ++club) teams.push_back(teamRow(club->second, named));
    }
    // The work table is written whole in one step: one sync for all teams,
    // and the teams of the last run stay when anything fails on the way.
    dbase::replaceTableRows(query.database(), QStringLiteral("manns"), teams);
}

std::vector<Team> readTeams(dbase::TQuery& query) {
    // Teams with equal sums come back in an order the statement leaves open.
    dbase::setSql(query, "select * from manns order by allpunk desc");
    query.Open();
    std::vector<Team> teams;
    for (; !query.Eof(); query.Next()) {
        teams.push_back({int(query.FieldByName("clubnr").AsInteger()),
                         query.FieldByName("mannam").AsString(),
                         {driverOf(query, 1), driverOf(query, 2), driverOf(query, 3)},
                         query.FieldByName("allpunk").AsFloat(),
                         int(query.FieldByName("starter").AsInteger())});
    }
    query.Close();
    return teams;
}

QStringList clubNumbersOfTheDay(dbase::TQuery& query) {
    // Gives one entry per group, including the group of participants without a club.
    dbase::setSql(query, QStringLiteral("select  c.clubnummer ") + clubsJoin + "group by clubnummer");
    query.Open();
    QStringList numbers;
    for (; !query.Eof(); query.Next()) numbers << query.FieldByName("clubnummer").AsString();
    query.Close();
    return numbers;
}

}  // namespace teams
