#include "core/lists/listqueries.h"

#include "platform/dbase/database.h"

#include <exception>

QString sqlTraining() {
    return QStringLiteral(
        "select t.pnmr, t.startnr,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from "
        "teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  where t.traing > 0 and klasse = :kl_filter "
        "order by t.traing");
}

QString sqlLauf1() {
    return QStringLiteral(
        "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, "
        "t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = "
        "t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1");
}

QString sqlGesamt() {
    return QStringLiteral(
        "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.zeitgleich, "
        "t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN "
        "fahrer.dbf f ON f.pnmr = t.pnmr where gesamt > 0 and klasse = :kl_filter order by t.gesamt, t.zeitgleich");
}

namespace lists {

namespace {

// Only the columns the two lists show: the ranking sorts every scored
// participant of the day after each run 2.
const char* const rankingSql =
    "select t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse, f.sex, f.name, f.vorname, c.clubname "
    "from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
    "f.clnr  where t.gesamt > 0 order by t.gesamt, t.zeitgleich";

const char* const interimSql =
    "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, "
    "t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = "
    "t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1";

const char* const stillToDriveSql =
    "select t.pnmr, t.startnr, t.lauf_1, t.gesamt, t.klasse, t.traing,  f.pnmr,f.name, f.vorname, c.clubname, "
    "c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON "
    "clubnummer = f.clnr  where (t.gesamt = 0 or t.gesamt is null) and klasse = :kl_filter order by t.startnr";

// The same text serves run 1 and run 2; only the first row is read.
QString fastestRunSql(const QString& field) {
    return QStringLiteral(
               "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, "
               "f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where "
               "t.%1 > 0 order by t.%1 limit 1")
        .arg(field);
}

double number(dbase::TQuery& q, const char* field) { return q.FieldByName(QString::fromLatin1(field)).AsFloat(); }
int wholeNumber(dbase::TQuery& q, const char* field) {
    return int(q.FieldByName(QString::fromLatin1(field)).AsInteger());
}

}  // namespace

QString standingsSql(StandingsView view) {
    switch (view) {
        case StandingsView::Training: return sqlTraining();
        case StandingsView::Run1: return sqlLauf1();
        case StandingsView::Total: break;
    }
    return sqlGesamt();
}

void open(dbase::TQuery& query, const QString& sql) {
    dbase::setSql(query, sql);
    query.Open();
    query.First();
}

void openForClass(dbase::TQuery& query, const QString& sql, int klasse) {
    dbase::setSql(query, sql);
    query.ParamByName(QStringLiteral("kl_filter")).setAsInteger(klasse);
    query.Open();
    query.First();
}

bool driverKnown(dbase::TQuery& q) {
    return !(q.FieldByName(QStringLiteral("name")).IsNull() && q.FieldByName(QStringLiteral("vorname")).IsNull());
}

QString driverName(dbase::TQuery& q) {
    return q.FieldByName(QStringLiteral("name")).AsString() + ' ' + q.FieldByName(QStringLiteral("vorname")).AsString();
}

StandingsRow readStandingsRow(dbase::TQuery& q, StandingsView view) {
    StandingsRow row;
    row.startnr = wholeNumber(q, "startnr");
    row.driverKnown = driverKnown(q);
    row.name = driverName(q);
    row.training = number(q, "training");
    row.straftr = number(q, "straftr");
    if (view == StandingsView::Training) {
        row.traing = number(q, "traing");
        return row;
    }
    row.zeit1 = number(q, "zeit1");
    row.straf1 = number(q, "straf1");
    row.zeit2 = number(q, "zeit2");
    row.straf2 = number(q, "straf2");
    row.gesamt = number(q, "gesamt");
    if (view == StandingsView::Run1) row.lauf_1 = number(q, "lauf_1");
    return row;
}

StillToDriveRow readStillToDriveRow(dbase::TQuery& q) {
    return {wholeNumber(q, "startnr"), driverName(q), driverKnown(q), number(q, "traing"), number(q, "lauf_1")};
}

RankingRow readRankingRow(dbase::TQuery& q) {
    return {wholeNumber(q, "startnr"), driverName(q),       q.FieldByName(QStringLiteral("clubname")).AsString(),
            wholeNumber(q, "klasse"),  number(q, "gesamt"), number(q, "straf1"),
            number(q, "straf2")};
}

void forEachStandingsRow(dbase::TQuery& query, StandingsView view, int klasse,
                         const std::function<void(const StandingsRow&)>& take) {
    openForClass(query, standingsSql(view), klasse);
    for (; !query.Eof(); query.Next()) take(readStandingsRow(query, view));
    query.Close();
}

void forEachRankingRow(dbase::TQuery& query, const std::function<void(const RankingRow&, bool lady)>& take) {
    open(query, QString::fromLatin1(rankingSql));
    for (; !query.Eof(); query.Next()) {
        const RankingRow row = readRankingRow(query);
        take(row, query.FieldByName(QStringLiteral("sex")).AsString() == QLatin1String("w"));
    }
    query.Close();
}

void forEachInterimRow(dbase::TQuery& query, int klasse, const std::function<void(const InterimRow&)>& take) {
    openForClass(query, QString::fromLatin1(interimSql), klasse);
    for (; !query.Eof(); query.Next())
        take({wholeNumber(query, "startnr"), driverName(query), number(query, "zeit1"), number(query, "straf1")});
    query.Close();
}

void forEachStillToDriveRow(dbase::TQuery& query, int klasse,
                            const std::function<void(const std::optional<StillToDriveRow>&)>& take) {
    openForClass(query, QString::fromLatin1(stillToDriveSql), klasse);
    for (; !query.Eof(); query.Next()) {
        std::optional<StillToDriveRow> row;
        try {
            row = readStillToDriveRow(query);
        } catch (const std::exception&) {
            // handed over as nothing: the window reports the row and goes on
        }
        take(row);
    }
    query.Close();
}

FastestRun fastestRun(dbase::TQuery& query, const QString& field) {
    open(query, fastestRunSql(field));
    FastestRun best;
    if (!query.Eof())
        best = std::pair{query.FieldByName(field).AsFloat(),
                         QString::number(query.FieldByName(QStringLiteral("startnr")).AsInteger()) +
                             QStringLiteral("   ") + driverName(query)};
    query.Close();
    return best;
}

bool startNumberStored(dbase::TQuery& query, int startnr) {
    open(query, QStringLiteral("select startnr from teilnehmer.dbf order by startnr"));
    bool found = false;
    for (; !query.Eof() && !found; query.Next())
        found = query.FieldByName(QStringLiteral("startnr")).AsInteger() == startnr;
    return found;
}

}  // namespace lists
