/*
 * Holds a snapshot of drivers with their clubs, in surname and first-name order, and a cursor on
 * it for the participant entry's search. open reads the snapshot and puts the cursor on the first
 * row. The locate functions and moveTo move the cursor, and current returns the row under it until
 * close empties the snapshot.
 */
#include "entry/participant/driverlookup.h"

#include "platform/dbase/database.h"

namespace participant {

namespace {

DriverRow readDriver(dbase::TQuery& q) {
    auto text = [&q](const char* field) { return q.FieldByName(QLatin1String(field)).AsString(); };
    DriverRow row;
    row.sex = text("sex");
    row.name = text("name");
    row.vorname = text("vorname");
    row.strasse = text("strasse");
    row.plz = text("plz");
    row.ort = text("ort");
    row.lizenz = text("lizenz");
    row.clubname = text("clubname");
    row.pnmr = int(q.FieldByName(QStringLiteral("pnmr")).AsInteger());
    row.clnr = int(q.FieldByName(QStringLiteral("clnr")).AsInteger());
    return row;
}

bool beginsWith(const QString& value, const QString& text) { return value.startsWith(text, Qt::CaseInsensitive); }

}  // namespace

void DriverLookup::open(dbase::TQuery& query) {
    dbase::setSql(
        query, QStringLiteral(
                   "select f.sex, f.name, f.vorname, f.strasse, f.plz, f. ort, f.lizenz, f.pnmr, f.clnr, c.clubnummer, "
                   "c.clubname from fahrer.dbf f, clubs.dbf c where f.clnr = c.clubnummer order by f.name, f.vorname"));
    query.Open();
    rows_.clear();
    for (; !query.Eof(); query.Next()) rows_.push_back(readDriver(query));
    query.Close();
    current_ = 0;
    open_ = true;
}

void DriverLookup::close() {
    rows_.clear();
    current_ = 0;
    open_ = false;
}

template <class Match>
bool DriverLookup::locate(Match match) {
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (match(rows_[i])) {
            current_ = i;
            return true;
        }
    }
    // On a miss the cursor stays where it was.
    return false;
}

bool DriverLookup::locateName(const QString& name) {
    return locate([&](const DriverRow& r) { return beginsWith(r.name, name); });
}

bool DriverLookup::locateName(const QString& name, const QString& vorname) {
    return locate([&](const DriverRow& r) { return beginsWith(r.name, name) && beginsWith(r.vorname, vorname); });
}

bool DriverLookup::moveTo(int row) {
    if (row < 0 || row >= int(rows_.size())) return false;
    current_ = row;
    return true;
}

// current_ is a valid index whenever rows exist, because open resets it to 0 and moveTo and locate
// only set indexes inside the snapshot. Before open or after close this gives null.
const DriverRow* DriverLookup::current() const { return rows_.empty() ? nullptr : &rows_[current_]; }

QStringList surnames(dbase::TQuery& query) {
    // There is no distinct, so a surname shared by several drivers appears once per driver.
    dbase::setSql(query, QStringLiteral("select name from fahrer order by name"));
    return dbase::columnValues(query, QStringLiteral("name"));
}

QStringList firstNames(dbase::TQuery& query, const QString& name) {
    dbase::setSql(query, QStringLiteral("select name, vorname from fahrer where name =:sname order by name, vorname"));
    query.ParamByName(QStringLiteral("sname")).setAsString(name);
    return dbase::columnValues(query, QStringLiteral("vorname"));
}

}  // namespace participant
