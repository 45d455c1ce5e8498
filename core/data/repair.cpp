#include "core/data/repair.h"

#include "core/data/numbers.h"

#include "platform/dbase/database.h"

#include <QVariant>
#include <vector>

namespace coredata {

namespace {

struct FieldDefault {
    const char* field;
    QVariant value;  // invalid: the next free number of the table
};

const QVariant nextFreeNumber;

// The order of the fields is the order in which a blank row is filled.
const std::vector<FieldDefault>& driverDefaults() {
    static const std::vector<FieldDefault> defaults = {{"clnr", 1},
                                                       {"pnmr", nextFreeNumber},
                                                       {"sex", QStringLiteral("-")},
                                                       {"vorname", QStringLiteral("-")},
                                                       {"name", QStringLiteral("-")},
                                                       {"strasse", QStringLiteral("-")},
                                                       {"plz", QStringLiteral("-")},
                                                       {"ort", QStringLiteral("-")},
                                                       {"club", QStringLiteral("-")},
                                                       {"lizenz", QStringLiteral("-")},
                                                       {"nat", QStringLiteral("-")},
                                                       {"region", 0}};
    return defaults;
}

const std::vector<FieldDefault>& clubDefaults() {
    static const std::vector<FieldDefault> defaults = {
        {"clubnummer", nextFreeNumber}, {"clubname", QStringLiteral("-")}, {"region", 0}};
    return defaults;
}

// A blank number gets the next free one, never 0: the duplicate clean-up
// would take every row sharing 0 for a repeat.
// Only the rows with a blank field are read into the live result, in the
// table's order: the others would be passed over anyway.
QString rowsWithBlanks(const QString& table, const std::vector<FieldDefault>& defaults) {
    QStringList blank;
    for (const FieldDefault& d : defaults) blank << QString::fromLatin1(d.field) + QStringLiteral(" is null");
    return QStringLiteral("select * from %1 where %2").arg(table, blank.join(QStringLiteral(" or ")));
}

void fillBlankFields(dbase::TQuery& Query1, const QString& rowsWithBlanksSql, const std::vector<FieldDefault>& defaults,
                     int (*nextNumber)(dbase::TQuery&)) {
    // The shared query is live throughout the program's run; a caller that
    // needs it otherwise gets back the setting it had.
    const dbase::ScopedLive live(Query1);
    // A table written by another program may have blanks in every row: one
    // sync at the end, not one per repaired row.
    dbase::WriteBatch batch(Query1.database());
    int next = nextNumber(Query1);
    dbase::setSql(Query1, rowsWithBlanksSql);
    Query1.Open();
    while (!Query1.Eof()) {
        bool editing = false;
        for (const FieldDefault& d : defaults) {
            if (!Query1.FieldByName(d.field).IsNull()) continue;
            if (!editing) Query1.Edit();
            editing = true;
            Query1.FieldByName(d.field).setValue(d.value.isValid() ? d.value : QVariant(next++));
        }
        Query1.Next();  // posts the row's changes
    }
    Query1.Close();
    batch.commit();
}

}  // namespace

QString repairDriversSql() { return rowsWithBlanks(QStringLiteral("fahrer.dbf"), driverDefaults()); }
QString repairClubsSql() { return rowsWithBlanks(QStringLiteral("clubs.dbf"), clubDefaults()); }

void repairDriverTable(dbase::TQuery& Query1) {
    fillBlankFields(Query1, repairDriversSql(), driverDefaults(), nextDriverNumber);
}

void repairClubTable(dbase::TQuery& Query1) {
    fillBlankFields(Query1, repairClubsSql(), clubDefaults(), nextClubNumber);
}

void repairEmptyFields(dbase::TQuery& Query1) {
    repairDriverTable(Query1);
    repairClubTable(Query1);
}

}  // namespace coredata
