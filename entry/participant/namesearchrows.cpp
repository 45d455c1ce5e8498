/*
 * Reads every participant of the day, joined to his driver and, where one exists, his club.
 * Formats one such row into the combo, record, list and place texts. readSearchRows replaces the
 * SQL of the query it is given and leaves the query open, past its last row.
 */
#include "entry/participant/namesearchrows.h"

#include "platform/dbase/database.h"

namespace namesearchrows {

namespace {

// The inner join drops participant rows whose driver number has no driver row. The left join keeps
// drivers whose club number finds no club.
const char* const participantsSql =
    "select f.name, f.vorname, f.pnmr, f.plz, f.ort, t.startnr, t.pnmr, c.clubname, c.clubnummer  from teilnehmer.dbf "
    "t INNER JOIN fahrer.dbf f on f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr order by f.name";

}  // namespace

QString comboLine(const SearchRow& row) { return row.name + QLatin1Char(' ') + row.vorname; }

QString recordLine(const SearchRow& row) {
    return comboLine(row) + QStringLiteral(", ") + row.plz + QLatin1Char(' ') + row.ort + QLatin1Char(',') +
           row.startnr + QLatin1Char(',') + row.clubname + QLatin1Char(',');
}

QString listLine(const SearchRow& row) {
    return comboLine(row) + QStringLiteral(", ") + row.clubname + QLatin1Char(',');
}

// Trimming drops the joining blank when plz or ort is empty: an empty plz with ort "X" gives "X".
QString placeText(const SearchRow& row) { return (row.plz + QLatin1Char(' ') + row.ort).trimmed(); }

std::vector<SearchRow> readSearchRows(dbase::TQuery& query) {
    dbase::setSql(query, QString::fromUtf8(participantsSql));
    query.Open();
    std::vector<SearchRow> rows;
    // Every field, startnr included, is read as text, so the rows keep the values exactly as the
    // query returns them.
    const auto text = [&query](const char* field) { return query.FieldByName(QString::fromUtf8(field)).AsString(); };
    for (; !query.Eof(); query.Next())
        rows.push_back({text("name"), text("vorname"), text("plz"), text("ort"), text("startnr"), text("clubname")});
    return rows;
}

}  // namespace namesearchrows
