#include "entry/store/store.h"

#include "platform/dbase/database.h"

#include <vector>

namespace store {

namespace {

struct DriverRow {
    qint64 recordNumber = 0;
    qint64 pnmr = 0;
    QString name, vorname;
    QVariantList values;  // every field, to tell a copy from another driver
};

std::vector<DriverRow> driversByNumber(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select rowid as satznr, * from fahrer order by pnmr, rowid"));
    query.Open();
    std::vector<DriverRow> rows;
    QStringList fields = query.FieldNames();
    fields.removeFirst();  // satznr
    for (; !query.Eof(); query.Next()) {
        DriverRow row;
        row.recordNumber = query.FieldByName(QStringLiteral("satznr")).AsInteger();
        row.pnmr = query.FieldByName(QStringLiteral("pnmr")).AsInteger();
        row.name = query.FieldByName(QStringLiteral("name")).AsString();
        row.vorname = query.FieldByName(QStringLiteral("vorname")).AsString();
        for (const QString& field : fields) row.values << query.FieldByName(field).Value();
        rows.push_back(row);
    }
    query.Close();
    return rows;
}

void deleteRow(dbase::TQuery& query, qint64 recordNumber) {
    dbase::setSql(query, QStringLiteral("delete from fahrer where rowid = :satznr"));
    query.ParamByName(QStringLiteral("satznr")).setAsInteger(recordNumber);
    dbase::execute(query);
}

void renumberRow(dbase::TQuery& query, qint64 recordNumber, int pnmr) {
    dbase::setSql(query, QStringLiteral("update fahrer set pnmr = :pnmr where rowid = :satznr"));
    query.ParamByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    query.ParamByName(QStringLiteral("satznr")).setAsInteger(recordNumber);
    dbase::execute(query);
}

}  // namespace

// The first row of a number keeps it (and with it the day's participant
// rows of that number). Only an exact copy of it is deleted: a different
// driver under the same number, or under 0, is another person and gets the
// next free number instead, so no driver is ever lost here.
QStringList loescheDoppelteFahrer(dbase::TQuery& query) {
    QStringList report;
    const std::vector<DriverRow> rows = driversByNumber(query);
    const DriverRow* kept = nullptr;
    for (const DriverRow& row : rows) {
        const bool numbered = row.pnmr > 0;
        if (numbered && kept && kept->pnmr == row.pnmr && kept->values == row.values) {
            deleteRow(query, row.recordNumber);
            report << QStringLiteral("Doppeleintrage Nr.%1 %2 %3 gelöscht!").arg(row.pnmr).arg(row.name, row.vorname);
            continue;
        }
        if (numbered && !(kept && kept->pnmr == row.pnmr)) {
            kept = &row;
            continue;
        }
        const int fresh = nextDriverNumber(query);
        renumberRow(query, row.recordNumber, fresh);
        const QString why =
            numbered ? QStringLiteral("Nr.%1 doppelt vergeben").arg(row.pnmr) : QStringLiteral("Ohne gültige Nummer");
        report << QStringLiteral("%1: %2 hat die neue Nr.%3 erhalten.")
                      .arg(why, (row.name + QLatin1Char(' ') + row.vorname).trimmed())
                      .arg(fresh);
    }
    return report;
}

}  // namespace store
