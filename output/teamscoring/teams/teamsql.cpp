/*
 * Rebuilds the team table manns row by row through one shared query and reads it back for lists
 * and files. mannschaftenBerechnen empties manns and reads the ranked participants. Then, for each
 * club row of each club group, it scores the club with scoreClub, looks up each scoring driver's
 * name and inserts one team. Every helper sets its statement, opens or executes it and closes it
 * before returning, which lets the loops reuse the query between steps.
 */
#include "output/teamscoring/teams/teamsql.h"

#include "platform/dbase/database.h"

namespace teams {

namespace {

const char* const clubsJoin =
    "from teilnehmer t left join fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr ";

// Reads the count from the first row of the statement already set, then closes.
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

// Takes the first fahrer row for the number and joins surname and first name with a blank.
QString driverName(dbase::TQuery& query, int pnmr) {
    dbase::setSql(query, "select pnmr, name, vorname from fahrer where pnmr =:pnmr");
    query.ParamByName("pnmr").setAsInteger(pnmr);
    query.Open();
    QString name = query.FieldByName("name").AsString() + " " + query.FieldByName("vorname").AsString();
    query.Close();
    return name;
}

std::vector<ClubEntry> clubRows(dbase::TQuery& query, int club) {
    // Returns every clubs row with this number; the caller makes a team from each one.
    dbase::setSql(query, "select clubnummer, clubname from clubs where clubnummer = :clunr order by clubnummer");
    query.ParamByName("clunr").setAsInteger(club);
    query.Open();
    std::vector<ClubEntry> rows;
    // The rows are read completely and the query closed before returning, so the caller's loop can
    // run other statements on it.
    for (; !query.Eof(); query.Next())
        rows.push_back({int(query.FieldByName("clubnummer").AsInteger()), query.FieldByName("clubname").AsString()});
    query.Close();
    return rows;
}

void insertTeam(dbase::TQuery& query, const ClubEntry& club, const ClubScore& score) {
    dbase::setSql(query,
                  "insert into manns(clubnr, mannam, fnmr1, fnmr2, fnmr3, punk1, punk2, punk3, allpunk, fanam1, "
                  "fanam2, fanam3, starter) values (:clubnr, :mannam, :fnmr1, :fnmr2, :fnmr3, :punk1, :punk2, "
                  ":punk3, :allpunk, :fanam1, :fanam2, :fanam3, :starter)");
    // Callers pass only rows read from clubs by number, so a number is always present.
    query.ParamByName("clubnr").setAsInteger(*club.clubnummer);
    query.ParamByName("mannam").setAsString(club.clubname);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const TeamDriver& driver = score.best[i];
        query.ParamByName("fnmr" + n).setAsInteger(driver.pnmr);
        query.ParamByName("punk" + n).setAsFloat(driver.points);
        query.ParamByName("fanam" + n).setAsString(driver.name);
    }
    query.ParamByName("allpunk").setAsFloat(score.sum());
    query.ParamByName("starter").setAsInteger(score.starter);
    dbase::execute(query);
}

void nameDrivers(dbase::TQuery& query, ClubScore& score) {
    for (TeamDriver& driver : score.best) {
        // Runs one driver query per slot that has points, up to three per team; empty slots get
        // "-".
        driver.name = driver.points > 0 ? driverName(query, driver.pnmr) : QStringLiteral("-");
    }
}

// i runs from 1 to 3, the column suffix that insertTeam writes.
TeamDriver driverOf(dbase::TQuery& query, int i) {
    const QString n = QString::number(i);
    return {int(query.FieldByName("fnmr" + n).AsInteger()), query.FieldByName("punk" + n).AsFloat(),
            query.FieldByName("fanam" + n).AsString()};
}

}  // namespace

StarterCounts countStarters(dbase::TQuery& query) {
    StarterCounts counts;
    for (int k = 1; k <= 6; ++k) {
        // Counts every entry of the class, with or without a total, and passes it on as the
        // class's starters.
        dbase::setSql(query, "select count (klasse) as anzahl from teilnehmer where klasse =:zklasse");
        query.ParamByName("zklasse").setAsInteger(k);
        counts.perClass[k] = countOf(query);
    }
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
    // No driver name is selected here; driverName supplies the names later.
    dbase::setSql(query, QStringLiteral("select t.gesamt, t.zeitgleich, t.klasse, t.pnmr,  c.clubnummer ") + clubsJoin +
                             (withClassSix ? "where t.klasse < 7 " : "where t.klasse < 6 ") +
                             " order by gesamt, zeitgleich");
    query.Open();
    std::vector<ParticipantRow> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back({query.FieldByName("gesamt").AsFloat(), int(query.FieldByName("klasse").AsInteger()),
                        int(query.FieldByName("pnmr").AsInteger()), optionalNumber(query.FieldByName("clubnummer"))});
    query.Close();
    return rows;
}

void mannschaftenBerechnen(dbase::TQuery& query, const std::vector<ClubEntry>& clubs, const StarterCounts& starters,
                           bool withClassSix) {
    // manns is emptied before any team is scored, so if a later step fails the table holds only
    // the teams inserted so far.
    dbase::setSql(query, "delete from manns");
    dbase::execute(query);
    // Read once, then reused for every club.
    const std::vector<ParticipantRow> rows = scoredParticipants(query, withClassSix);
    for (const ClubEntry& group : clubs) {
        if (!group.clubnummer) continue;
        for (const ClubEntry& club : clubRows(query, *group.clubnummer)) {
            ClubScore score = scoreClub(rows, *club.clubnummer, starters, withClassSix);
            // A club with no scoring driver gets no row.
            if (score.sum() == 0) continue;
            nameDrivers(query, score);
            insertTeam(query, club, score);
        }
    }
}

std::vector<Team> readTeams(dbase::TQuery& query) {
    // Equal sums come back in an order the statement leaves open.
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
    // Also yields a group for participants without a club.
    dbase::setSql(query, QStringLiteral("select  c.clubnummer ") + clubsJoin + "group by clubnummer");
    query.Open();
    QStringList numbers;
    for (; !query.Eof(); query.Next()) numbers << query.FieldByName("clubnummer").AsString();
    query.Close();
    return numbers;
}

}  // namespace teams
