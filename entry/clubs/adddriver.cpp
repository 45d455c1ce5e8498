/*
 * Provides the question texts and table work for adding a driver: proposing a start number,
 * appending a participant row with zeroed results, and deleting a driver by number. AddDriverRows
 * repeats these steps on three queries of its own, for drivers, clubs and participants. Its
 * cursors carry the current driver and club between calls, so callers open, locate or append,
 * edit, and then post. close cancels whatever is pending.
 */
#include "entry/clubs/adddriver.h"

#include "entry/store/store.h"
#include "platform/dbase/database.h"

#include <utility>

namespace adddriver {

QString adoptQuestion(const QString& vorname, const QString& name, int klasse, const QString& startnr) {
    return QStringLiteral("Soll ") + vorname + QLatin1Char(' ') + name + QStringLiteral(" in der Klasse ") +
           QString::number(klasse) + QStringLiteral(" mit Startnr ") + startnr +
           QStringLiteral(" gleich zur Tageswertung übernommen werden?? ");
}

QString deleteDriverQuestion() { return QStringLiteral("Sie löschen den ausgewählten Fahrer aus der Datenbank!! "); }
QString searchAgainQuestion() { return QStringLiteral("Fahrer nicht gefunden, Wollen Sie neu suchen? "); }
QString clubFoundText() { return QStringLiteral("Suche erfolgreich"); }

int proposedStartNumber(dbase::TQuery& query, int klasse, int own) {
    dbase::setSql(query,
                  QStringLiteral("select startnr, klasse from teilnehmer where klasse = :klasse order by startnr"));
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    const std::optional<qint64> last = dbase::lastInteger(query, QStringLiteral("startnr"));
    // If a number is found, the proposal is one more, for example 16 gives 17. If not, it is the
    // own number plus one, for example 0 gives 1.
    return last ? int(*last) + 1 : own + 1;
}

void appendParticipant(dbase::TQuery& query, int pnmr, int startnr, int klasse, int mannum) {
    // The results the participant entry also starts at zero; run 1 and run 2
    // are lauf_1 and lauf_2 in this table.
    static const char* const zeroFields[] = {
        "traing",    "training", "straftr",    "lauf_1",    "straf1",   "straf2",     "lauf_2",
        "geszeit",   "gesamt",   "zeit1",      "zeit2",     "t_start",  "t_ziel",     "t_numerg",
        "lf1_start", "lf1_ziel", "lf1_numerg", "lf2_start", "lf2_ziel", "lf2_numerg", "zeitgleich"};
    dbase::setSql(query, QStringLiteral("select * from teilnehmer"));
    // The query is live so the appended row can be posted. It is reset after closing, so the query
    // is left non-live.
    query.RequestLive = true;
    query.Open();
    query.Append();
    query.FieldByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    query.FieldByName(QStringLiteral("startnr")).setAsInteger(startnr);
    query.FieldByName(QStringLiteral("klasse")).setAsInteger(klasse);
    query.FieldByName(QStringLiteral("mannum")).setAsInteger(mannum);
    // Every listed result and timing field is set to 0 instead of being left empty.
    for (const char* field : zeroFields) query.FieldByName(QString::fromUtf8(field)).setAsInteger(0);
    query.Post();
    query.Close();
    query.RequestLive = false;
}

void deleteDriver(dbase::TQuery& query, int pnmr) {
    dbase::setSql(query, QStringLiteral("delete from fahrer where pnmr =:Fanmrl"));
    // pnmr is passed as a parameter of the delete statement. Only the driver row is removed here,
    // so callers check participant rows first.
    query.ParamByName(QStringLiteral("fanmrL")).setAsInteger(pnmr);
    dbase::execute(query);
}

}  // namespace adddriver

namespace adddriver {

namespace {

// The club statement that opens and reopens use, so the club list always comes back in name order.
const QString clubsByName = QStringLiteral("select * from clubs order by clubname");

bool hasRow(const dbase::TQuery& query) { return query.Active() && !query.Eof(); }

QString text(dbase::TQuery& query, const QString& field) {
    return hasRow(query) ? query.FieldByName(field).AsString() : QString();
}

// The rows of an open query (none pending) with the cursor back on the
// first.
std::vector<QStringList> lines(dbase::TQuery& query, const QStringList& fields) {
    std::vector<QStringList> result;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList cells;
        for (const QString& field : fields) cells << query.FieldByName(field).AsString();
        result.push_back(cells);
    }
    query.First();
    return result;
}

// First row whose field begins with the text, ignoring case, as the club
// look-up of the driver windows finds it.
bool locatePartial(dbase::TQuery& query, const QString& field, const QString& value) {
    for (query.First(); !query.Eof(); query.Next())
        if (query.FieldByName(field).AsString().startsWith(value, Qt::CaseInsensitive)) return true;
    return false;
}

// DriverOrder::None, and any value not listed, fall back to the unordered statement.
QString driversSql(DriverOrder order) {
    switch (order) {
        case DriverOrder::NameAndFirstName: return QStringLiteral("select * from fahrer order by name, vorname");
        case DriverOrder::Name: return QStringLiteral("select * from fahrer order by name");
        case DriverOrder::None: break;
    }
    return QStringLiteral("select * from fahrer");
}

}  // namespace

// All three queries work on the same database.
AddDriverRows::AddDriverRows(dbase::TDatabase& db)
    : drivers_(std::make_unique<dbase::TQuery>(db)),
      clubs_(std::make_unique<dbase::TQuery>(db)),
      participants_(std::make_unique<dbase::TQuery>(db)) {}

AddDriverRows::~AddDriverRows() = default;

void AddDriverRows::openClubs() {
    dbase::setSql(*clubs_, clubsByName);
    clubs_->RequestLive = true;
    clubs_->Open();
}

std::vector<QStringList> AddDriverRows::clubLines() {
    return lines(*clubs_, {QStringLiteral("clubnummer"), QStringLiteral("clubname")});
}

void AddDriverRows::openDrivers(DriverOrder order) {
    dbase::setSql(*drivers_, driversSql(order));
    drivers_->RequestLive = true;
    drivers_->Open();
}

std::vector<QStringList> AddDriverRows::driverLines() {
    return lines(*drivers_, {QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("pnmr")});
}

int AddDriverRows::nextDriverNumber() { return store::nextDriverNumber(*drivers_); }

// The appended row stays unposted until postDriver. deleteCurrentDriver or close drops it.
void AddDriverRows::appendDriver(int number, const QString& name, const QString& vorname) {
    drivers_->Append();
    drivers_->FieldByName(QStringLiteral("pnmr")).setAsInteger(number);
    drivers_->FieldByName(QStringLiteral("name")).setAsString(name);
    drivers_->FieldByName(QStringLiteral("vorname")).setAsString(vorname);
}

bool AddDriverRows::hasDriver() const { return hasRow(*drivers_); }

QString AddDriverRows::driverField(const QString& field) const { return text(*drivers_, field); }

QString AddDriverRows::clubField(const QString& field) const { return text(*clubs_, field); }

void AddDriverRows::setDriverField(const QString& field, const QString& value) {
    // The row goes into edit only when the value differs, so unchanged text never starts an edit.
    if (value == text(*drivers_, field)) return;
    drivers_->Edit();
    drivers_->FieldByName(field).setAsString(value);
}

bool AddDriverRows::locateClub(const QString& typed) {
    dbase::setSql(*clubs_, clubsByName);
    clubs_->Open();
    // The reopen moves the cursor. On success it stays on the match, which takeFoundClub then
    // copies.
    return locatePartial(*clubs_, QStringLiteral("clubname"), typed);
}

void AddDriverRows::takeFoundClub() {
    // This expects the cursor on a club row, as locateClub leaves it after a success.
    drivers_->Edit();
    for (const auto& [to, from] : {std::pair{"clnr", "clubnummer"}, {"region", "region"}, {"club", "clubname"}})
        drivers_->FieldByName(QString::fromUtf8(to)).setValue(clubs_->FieldByName(QString::fromUtf8(from)).Value());
}

int AddDriverRows::appendClub() {
    // The number is taken before the clubs are reopened in number order. The appended row gets its
    // name and is posted in nameClub.
    const int number = store::nextClubNumber(*clubs_);
    dbase::setSql(*clubs_, QStringLiteral("select * from clubs order by clubnummer"));
    clubs_->Open();
    clubs_->Append();
    clubs_->FieldByName(QStringLiteral("clubnummer")).setAsInteger(number);
    return number;
}

bool AddDriverRows::hasClub() const { return hasRow(*clubs_); }

// Renames whichever club row is current and posts it. The reopen by name then moves the cursor
// back to the first club.
void AddDriverRows::nameClub(const QString& name) {
    clubs_->Edit();
    clubs_->FieldByName(QStringLiteral("clubname")).setAsString(name);
    clubs_->Post();
    dbase::setSql(*clubs_, clubsByName);
    clubs_->Open();
}

void AddDriverRows::postDriver() { drivers_->Post(); }

void AddDriverRows::enterForTheDay(int startnr, int klasse) {
    const dbase::TField clnr = drivers_->FieldByName(QStringLiteral("clnr"));
    // When the driver has no clnr, the current club row's number is used as mannum.
    const int mannum =
        int(clnr.IsNull() && hasRow(*clubs_) ? clubs_->FieldByName(QStringLiteral("clubnummer")).AsInteger()
                                             : clnr.AsInteger());
    appendParticipant(*participants_, int(drivers_->FieldByName(QStringLiteral("pnmr")).AsInteger()), startnr, klasse,
                      mannum);
}

int AddDriverRows::proposedStartNumber(int klasse, int own) {
    return adddriver::proposedStartNumber(*participants_, klasse, own);
}

store::DeleteOutcome AddDriverRows::deleteCurrentDriver() {
    // The number is read before Cancel drops an unposted row. The delete is refused while
    // participant rows hold the driver.
    const int pnmr = int(text(*drivers_, QStringLiteral("pnmr")).toInt());
    drivers_->Cancel();
    if (store::isDriverEntered(*participants_, pnmr)) return store::DeleteOutcome::Refused;
    deleteDriver(*drivers_, pnmr);
    return store::DeleteOutcome::Deleted;
}

bool AddDriverRows::locateDriver(const QString& name) { return drivers_->Locate(QStringLiteral("name"), name); }

bool AddDriverRows::locateDriver(const QString& name, const QString& vorname) {
    // Name and first name must both match, case included. The cursor ends on the match, or back on
    // the first row.
    for (drivers_->First(); !drivers_->Eof(); drivers_->Next())
        if (text(*drivers_, QStringLiteral("name")) == name && text(*drivers_, QStringLiteral("vorname")) == vorname)
            return true;
    drivers_->First();
    return false;
}

void AddDriverRows::closeDrivers() { drivers_->Close(); }

void AddDriverRows::close() {
    // Each active query's pending changes are cancelled before closing, so nothing unposted is
    // written.
    for (dbase::TQuery* q : {drivers_.get(), clubs_.get(), participants_.get()}) {
        if (q->Active()) q->Cancel();
        q->Close();
    }
}

}  // namespace adddriver
