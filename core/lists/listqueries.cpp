/*
 * Holds the SQL texts of the live lists and the helpers that run them on a shared query. open and
 * openForClass load a text, bind the class when asked and move to the first row.
 * forEachStandingsRow and fastestRun then read the rows and close the query, while
 * startNumberStored leaves it open. StandingsColumns looks up each column of a standings view
 * once, so reading a row is plain field access.
 */
#include "core/lists/listqueries.h"

#include "core/lists/querycolumns.h"
#include "platform/dbase/database.h"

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

// The training view has traing besides the shared fields; the run-1 and total views have the run
// and total fields, and only run 1 has lauf_1. read() touches only the optional fields that the
// constructor set for the same view.
struct StandingsColumns {
    StandingsColumns(dbase::TQuery& q, StandingsView view)
        : view(view),
          startnr(field(q, "startnr")),
          names(q),
          training(field(q, "training")),
          straftr(field(q, "straftr")) {
        if (view == StandingsView::Training) {
            traing = field(q, "traing");
            return;
        }
        zeit1 = field(q, "zeit1");
        straf1 = field(q, "straf1");
        zeit2 = field(q, "zeit2");
        straf2 = field(q, "straf2");
        gesamt = field(q, "gesamt");
        if (view == StandingsView::Run1) lauf_1 = field(q, "lauf_1");
    }
    StandingsRow read() const {
        StandingsRow row;
        row.startnr = int(startnr.AsInteger());
        // These statements LEFT JOIN the drivers, so a participant without a driver row comes with
        // NULL name and first name and is marked unknown.
        row.driverKnown = names.known();
        row.name = names.text();
        row.training = training.AsFloat();
        row.straftr = straftr.AsFloat();
        if (view == StandingsView::Training) {
            row.traing = traing->AsFloat();
            return row;
        }
        row.zeit1 = zeit1->AsFloat();
        row.straf1 = straf1->AsFloat();
        row.zeit2 = zeit2->AsFloat();
        row.straf2 = straf2->AsFloat();
        row.gesamt = gesamt->AsFloat();
        if (view == StandingsView::Run1) row.lauf_1 = lauf_1->AsFloat();
        return row;
    }
    StandingsView view;
    dbase::TField startnr;
    NameColumns names;
    dbase::TField training, straftr;
    std::optional<dbase::TField> traing, zeit1, straf1, zeit2, straf2, gesamt, lauf_1;
};

}  // namespace

// Only the columns the two lists show, and the record and driver of the
// participant (for what the next refresh keeps of this one's drivers).
QString rankingSql() {
    // Has no :kl_filter: it spans every class with a total, ordered by total and then by
    // zeitgleich among equal totals.
    return QStringLiteral(
        "select t._rowid_ as satz, t.pnmr, t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse, f.sex, "
        "f.name, f.vorname, c.clubname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER "
        "JOIN clubs.dbf c ON clubnummer = f.clnr  where t.gesamt > 0 order by t.gesamt, t.zeitgleich");
}

// Both read after every store, and only the columns their lists show: the
// joins and the order give the rows as the full lists of columns did.
QString interimSql() {
    // satz and lauf_1 are what InterimColumns::place builds a row's place from; the INNER JOIN
    // leaves out participants whose driver row is missing.
    return QStringLiteral(
        "select t._rowid_ as satz, t.lauf_1, t.startnr, t.zeit1, t.straf1, f.name, f.vorname from teilnehmer.dbf t "
        "INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1");
}

QString stillToDriveSql() {
    // A total of 0 and a NULL total both count as still to drive; the LEFT JOIN keeps participants
    // who have no driver row.
    return QStringLiteral(
        "select t._rowid_ as satz, t.startnr, t.lauf_1, t.traing, f.name, f.vorname from teilnehmer.dbf t LEFT JOIN "
        "fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr  where (t.gesamt = 0 or "
        "t.gesamt is null) and klasse = :kl_filter order by t.startnr");
}

// The same text serves run 1 and run 2; only the first row is read.
QString fastestRunSql(const QString& field) {
    // The field goes into both the filter and the order: "lauf_1" gives where t.lauf_1 > 0 order
    // by t.lauf_1 limit 1, which yields the smallest positive result.
    const auto text = [](const QString& f) {
        return QStringLiteral(
                   "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, "
                   "f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where "
                   "t.%1 > 0 order by t.%1 limit 1")
            .arg(f);
    };
    // Asked for after every store: the two texts are put together once.
    static const QString run1 = text(QStringLiteral("lauf_1")), run2 = text(QStringLiteral("lauf_2"));
    if (field == QLatin1String("lauf_1")) return run1;
    if (field == QLatin1String("lauf_2")) return run2;
    return text(field);
}

QString startNumbersSql() { return QStringLiteral("select startnr from teilnehmer.dbf order by startnr"); }

QString standingsSql(StandingsView view) {
    switch (view) {
        // Total leaves the switch, so the return after it gives the total statement.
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

bool driverKnown(dbase::TQuery& q) { return NameColumns(q).known(); }

void forEachStandingsRow(dbase::TQuery& query, StandingsView view, int klasse,
                         const std::function<void(const StandingsRow&)>& take) {
    openForClass(query, standingsSql(view), klasse);
    // Columns are looked up once after opening; each row is handed to take before the next one is
    // fetched.
    const StandingsColumns columns(query, view);
    for (; !query.Eof(); query.Next()) take(columns.read());
    query.Close();
}

FastestRun fastestRun(dbase::TQuery& query, const QString& field) {
    open(query, fastestRunSql(field));
    FastestRun best;
    // Eof right after opening means no row has a positive value in that field, so best stays
    // empty. Start number 12 with name X and first name Y gives "12   X Y".
    if (!query.Eof())
        best = std::pair{query.FieldByName(field).AsFloat(),
                         QString::number(query.FieldByName(QStringLiteral("startnr")).AsInteger()) +
                             QStringLiteral("   ") + NameColumns(query).text()};
    query.Close();
    return best;
}

bool startNumberStored(dbase::TQuery& query, int startnr) {
    open(query, startNumbersSql());
    const dbase::TField stored = query.FieldByName(QStringLiteral("startnr"));
    bool found = false;
    // With start numbers 3, 5, 8 and startnr 5: 3 fails, Next, 5 matches, Next moves to 8 and the
    // loop ends, returning true. Without a match, every start number of the day is read.
    for (; !query.Eof() && !found; query.Next()) found = stored.AsInteger() == startnr;
    return found;
}

}  // namespace lists
