#include "entry/store/store.h"

#include "platform/dbase/database.h"

#include <utility>
#include <vector>

namespace store {

namespace {

struct Repeat {
    qint64 recordNumber;
    QString line;
};

// The record number tells a repeat from the first row of its number, which
// stays; "where pnmr =" would delete every copy.
std::vector<Repeat> findRepeats(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select rowid as satznr, pnmr, name, vorname from fahrer "
                                        "order by pnmr, rowid"));
    query.Open();
    std::vector<Repeat> repeats;
    qint64 previous = 0;
    for (; !query.Eof(); query.Next()) {
        const qint64 pnmr = query.FieldByName(QStringLiteral("pnmr")).AsInteger();
        if (pnmr == previous)
            repeats.push_back({query.FieldByName(QStringLiteral("satznr")).AsInteger(),
                               QStringLiteral("Doppeleintrage Nr.%1 %2 %3 gelöscht!")
                                   .arg(pnmr)
                                   .arg(query.FieldByName(QStringLiteral("name")).AsString(),
                                        query.FieldByName(QStringLiteral("vorname")).AsString())});
        previous = pnmr;
    }
    query.Close();
    return repeats;
}

}  // namespace

QStringList loescheDoppelteFahrer(dbase::TQuery& query) {
    QStringList report;
    for (const Repeat& repeat : findRepeats(query)) {
        dbase::setSql(query, QStringLiteral("delete from fahrer where rowid = :satznr"));
        query.ParamByName(QStringLiteral("satznr")).setAsInteger(repeat.recordNumber);
        dbase::execute(query);
        report.append(repeat.line);
    }
    return report;
}

}  // namespace store
