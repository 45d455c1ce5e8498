/*
 * Builds the semicolon lines of one class's points export. It counts the participants with a
 * total, then reads the same participants in ranking order and gives each the points for its place
 * among that count.
 */
#include "output/resultprint/classexport.h"

#include "output/resultprint/points.h"
#include "platform/dbase/database.h"

namespace resultprint {

namespace {

int countWithTotal(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, "select count(*) as geza from teilnehmer where klasse = :drklasse and gesamt > 0");
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    const int n = int(query.FieldByName("geza").AsInteger());
    query.Close();
    return n;
}

QStringList exportValues(dbase::TQuery& q, int n, int p) {
    const auto text = [&](const char* field) { return q.FieldByName(field).AsString(); };
    return {text("name") + " " + text("vorname"), text("lizenz"), text("clubname"), punkteFuerPlatz(n, p)};
}

}  // namespace

exportfile::SemicolonLines classExportLines(dbase::TQuery& query, int klasse) {
    // Counted first because the row statement replaces the query's SQL; both use the filter gesamt
    // > 0, so n equals the number of lines.
    const int n = countWithTotal(query, klasse);
    dbase::setSql(query,
                  "select a.startnr,    a.gesamt, a.zeitgleich, a.klasse,  a.pnmr, b.pnmr, b.name, b.vorname, "
                  "b.lizenz, c.clubname, c.clubnummer  from teilnehmer a INNER JOIN fahrer.dbf b ON b.pnmr = "
                  "a.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = b.clnr where  a.klasse = :drklasse and "
                  "a.gesamt > 0  order by a.gesamt, a.zeitgleich");
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    exportfile::SemicolonLines lines(exportfile::SemicolonLines::Ending::BetweenValues);
    // p is the place, 1 for the first row; equal totals still get consecutive places.
    for (int p = 1; !query.Eof(); query.Next(), ++p) lines.add(exportValues(query, n, p));
    query.Close();
    return lines;
}

}  // namespace resultprint
