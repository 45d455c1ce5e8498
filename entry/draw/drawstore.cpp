/*
 * Reads and writes the start numbers of table teilnehmer for the draw. Each function sets its own
 * SQL on the given query and runs it. The readers close the query again; the writer runs one
 * update per row.
 */
#include "entry/draw/drawstore.h"

#include "platform/dbase/database.h"

#include <stdexcept>

namespace draw {

int highestStartNumber(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, QStringLiteral("select startnr from teilnehmer.dbf where klasse = :skla order by startnr"));
    query.ParamByName(QStringLiteral("skla")).setAsInteger(klasse);
    // The rows come sorted by startnr, so the last row holds the highest number. With no row, the
    // result is 0.
    return int(dbase::lastInteger(query, QStringLiteral("startnr")).value_or(0));
}

int startnummerInAndererKlasse(dbase::TQuery& query, int startnr, int klasse) {
    dbase::setSql(query, QStringLiteral(
                             "select startnr, klasse from teilnehmer.dbf where startnr = :stnr and klasse <> :klasse"));
    query.ParamByName(QStringLiteral("stnr")).setAsFloat(startnr);
    query.ParamByName(QStringLiteral("klasse")).setAsFloat(klasse);
    query.Open();
    // Only the first matching row is read. Its class is returned, or 0 when no other class holds
    // the number.
    const int other = query.Eof() ? 0 : int(query.FieldByName(QStringLiteral("klasse")).AsInteger());
    query.Close();
    return other;
}

std::vector<int> startNumbersOfOtherClasses(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, QStringLiteral("select startnr from teilnehmer.dbf where klasse <> :klasse"));
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    query.Open();
    std::vector<int> numbers;
    for (; !query.Eof(); query.Next()) numbers.push_back(int(query.FieldByName(QStringLiteral("startnr")).AsInteger()));
    query.Close();
    return numbers;
}

namespace {

double numberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) throw std::invalid_argument(QStringLiteral("„%1“ ist kein gültiger Zahlenwert.").arg(text).toStdString());
    return value;
}

}  // namespace

void speichereAusgelosteNummern(dbase::TQuery& query, const std::vector<DrawRow>& rows) {
    // All rows are parsed first, so a bad value throws before the first update runs.
    std::vector<std::pair<double, double>> updates;
    for (const DrawRow& row : rows) updates.emplace_back(numberOf(row.newNumber), numberOf(row.pnmr));
    for (const auto& [startnr, pnmr] : updates) {
        // The SQL is set afresh for each row before its parameters are bound and the update is
        // run.
        dbase::setSql(query, QStringLiteral("update teilnehmer.dbf set startnr = :nstnr where pnmr = :pnmr"));
        query.ParamByName(QStringLiteral("nstnr")).setAsFloat(startnr);
        query.ParamByName(QStringLiteral("pnmr")).setAsFloat(pnmr);
        dbase::execute(query);
    }
}

}  // namespace draw
