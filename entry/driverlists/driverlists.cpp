/*
 * Reads tables fahrer and clubs into row structs and turns them into what the driver database
 * window shows. Each reader sets its statement on the given query, opens it, walks it to the end
 * or to the first hit, and closes it. readDrivers and readClubs feed buildView, which picks the
 * selected lines. The locate functions repeat a prefix search in list order, and clubForSave
 * resolves the club field's text against clubs already read.
 */
#include "entry/driverlists/driverlists.h"

#include "entry/participant/driverlookup.h"
#include "entry/store/store.h"
#include "platform/dbase/database.h"

namespace driverlists {

namespace {

// Surname order is shared by the driver list, readDriversNumbered and locateDriver, so a search
// hit and the list agree on which of two equal names comes first.
const char* const driversByName = "select * from fahrer order by name";
const char* const clubsByName = "select * from clubs order by clubname";
// The same order as the whole list, so that of rows sharing a number the
// one the list meets first comes first.
const char* const driversNumberedByName = "select * from fahrer where pnmr = :pnmr order by name";
// A number of 0 is also what a row without one reads as.
const char* const driversUnnumberedByName = "select * from fahrer where pnmr = 0 or pnmr is null order by name";
const char* const firstDriverByName = "select pnmr from fahrer order by name limit 1";

// A NULL field becomes "-", so the window shows a dash rather than an empty text where the table
// holds nothing.
QString textOrDash(dbase::TQuery& query, const char* field) {
    const dbase::TField value = query.FieldByName(QLatin1String(field));
    return value.IsNull() ? QStringLiteral("-") : value.AsString();
}

DriverRow readDriver(dbase::TQuery& query) {
    DriverRow row;
    row.pnmr = int(query.FieldByName(QStringLiteral("pnmr")).AsInteger());
    row.clnr = int(query.FieldByName(QStringLiteral("clnr")).AsInteger());
    row.sex = textOrDash(query, "sex");
    row.name = textOrDash(query, "name");
    row.vorname = textOrDash(query, "vorname");
    row.strasse = textOrDash(query, "strasse");
    row.nat = textOrDash(query, "nat");
    row.plz = textOrDash(query, "plz");
    row.ort = textOrDash(query, "ort");
    row.lizenz = textOrDash(query, "lizenz");
    // The list line uses the raw surname and first name rather than the dashed texts, and passes
    // the first name's NULL state so the line can leave it out.
    const dbase::TField vorname = query.FieldByName(QStringLiteral("vorname"));
    row.listLine =
        store::numberedListLine(row.pnmr, store::driverListText(query.FieldByName(QStringLiteral("name")).AsString(),
                                                                vorname.AsString(), vorname.IsNull()));
    return row;
}

ClubRow readClub(dbase::TQuery& query) {
    ClubRow row;
    row.clubnummer = int(query.FieldByName(QStringLiteral("clubnummer")).AsInteger());
    row.clubname = query.FieldByName(QStringLiteral("clubname")).AsString();
    row.listLine = store::numberedListLine(row.clubnummer, row.clubname);
    return row;
}

template <class Row, class Read>
std::vector<Row> readAll(dbase::TQuery& query, const char* sql, Read read, std::optional<int> pnmr = {}) {
    dbase::setSql(query, QString::fromUtf8(sql));
    // pnmr is bound only when given, because only one statement has the :pnmr parameter.
    if (pnmr) query.ParamByName(QStringLiteral("pnmr")).setAsInteger(*pnmr);
    query.Open();
    std::vector<Row> rows;
    for (; !query.Eof(); query.Next()) rows.push_back(read(query));
    query.Close();
    return rows;
}

// The engine's partial, case-insensitive Locate: the first row in the
// query's order whose field begins with the text.
bool beginsWith(dbase::TQuery& query, const char* field, const QString& text) {
    return query.FieldByName(QLatin1String(field)).AsString().startsWith(text, Qt::CaseInsensitive);
}

template <class Row, class Read, class Match>
std::optional<Row> locateFirst(dbase::TQuery& query, const char* sql, Read read, Match match) {
    dbase::setSql(query, QString::fromUtf8(sql));
    query.Open();
    std::optional<Row> found;
    // The loop stops before Next once a row matches, so read runs on the matching row. Without a
    // match the whole result is walked and nothing comes back. An empty search text matches the
    // first row.
    for (; !query.Eof() && !found; query.Next())
        if (match()) found = read(query);
    query.Close();
    return found;
}

}  // namespace

std::vector<DriverRow> readDrivers(dbase::TQuery& query) {
    return readAll<DriverRow>(query, driversByName, readDriver);
}

std::vector<DriverRow> readDriversNumbered(dbase::TQuery& query, int pnmr) {
    // Number 0 needs its own statement, since "pnmr = 0" alone would miss rows whose number is
    // NULL.
    if (pnmr == 0) return readAll<DriverRow>(query, driversUnnumberedByName, readDriver);
    return readAll<DriverRow>(query, driversNumberedByName, readDriver, pnmr);
}

std::vector<ClubRow> readClubs(dbase::TQuery& query) { return readAll<ClubRow>(query, clubsByName, readClub); }

std::optional<int> firstDriverNumber(dbase::TQuery& query) {
    dbase::setSql(query, QString::fromUtf8(firstDriverByName));
    query.Open();
    std::optional<int> number;
    // An empty table and a NULL number in the first row both give nothing.
    if (!query.Eof() && !query.FieldByName(QStringLiteral("pnmr")).IsNull())
        number = int(query.FieldByName(QStringLiteral("pnmr")).AsInteger());
    query.Close();
    return number;
}

QStringList surnames(dbase::TQuery& query) { return participant::surnames(query); }

QStringList firstNames(dbase::TQuery& query, const QString& surname) {
    // Unlike locateDriver, the surname must match exactly, case included.
    dbase::setSql(query, QStringLiteral("select name, vorname from fahrer where name =:sname order by vorname"));
    query.ParamByName(QStringLiteral("sname")).setAsString(surname);
    return dbase::columnValues(query, QStringLiteral("vorname"));
}

std::optional<DriverRow> locateDriver(dbase::TQuery& query, const QString& name) {
    return locateFirst<DriverRow>(query, driversByName, readDriver, [&] { return beginsWith(query, "name", name); });
}

std::optional<DriverRow> locateDriver(dbase::TQuery& query, const QString& name, const QString& vorname) {
    return locateFirst<DriverRow>(query, driversByName, readDriver, [&] {
        // Both prefixes must hold on the same row; the first such row in surname order wins.
        return beginsWith(query, "name", name) && beginsWith(query, "vorname", vorname);
    });
}

std::optional<ClubRow> locateClub(dbase::TQuery& query, const QString& clubname) {
    return locateFirst<ClubRow>(query, clubsByName, readClub, [&] { return beginsWith(query, "clubname", clubname); });
}

// Example: clubs 3 "Nord" and 5 "Nord", text "Nord": aktClnr 5 gives club 5, and aktClnr 7 gives
// club 3, the first in the vector. Text "nord" gives nothing, as the comparison is exact.
std::optional<ClubRow> clubForSave(const std::vector<ClubRow>& clubs, const QString& text, int aktClnr) {
    const ClubRow* named = nullptr;
    for (const ClubRow& club : clubs) {
        if (club.clubname != text) continue;
        if (club.clubnummer == aktClnr) return club;
        if (!named) named = &club;
    }
    if (named) return *named;
    return std::nullopt;
}

QString unknownClubText(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral(
            "Bitte einen Club wählen: ohne Club findet die Teilnehmer-Erfassung den Fahrer nicht.\n"
            "Der Fahrer wurde nicht gespeichert.");
    return QStringLiteral(
               "Einen Club \"%1\" gibt es nicht. Der Fahrer wurde nicht gespeichert.\n"
               "Bitte den Club über das Feld \"Club\" suchen oder neu anlegen.")
        .arg(text);
}

bool anyParticipantEntered(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select pnmr from teilnehmer"));
    query.Open();
    const bool any = !query.Eof();
    query.Close();
    return any;
}

QString participantsEnteredText() {
    return QStringLiteral("Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst sind");
}

View buildView(const std::vector<DriverRow>& drivers, const std::vector<ClubRow>& clubs, int aktPnmr, int aktClnr) {
    View view;
    view.aktClnr = aktClnr;
    for (const DriverRow& row : drivers) {
        // Only the first row with the number is selected; its index is the count of lines added
        // before it.
        if (!view.driver && row.pnmr == aktPnmr) {
            view.driver = row;
            view.driverIndex = int(view.driverLines.size());
            // The driver's club replaces the held club number before the club loop, so the club
            // list follows the driver: driver 12 with club number 4 selects club 4 whatever
            // aktClnr was passed.
            view.aktClnr = row.clnr;
        }
        view.driverLines << row.listLine;
    }
    // No match selects the first line; an empty list keeps -1.
    if (!view.driver && !drivers.empty()) view.driverIndex = 0;
    for (const ClubRow& row : clubs) {
        if (!view.club && row.clubnummer == view.aktClnr) {
            view.club = row;
            view.clubIndex = int(view.clubLines.size());
        }
        view.clubLines << row.listLine;
        // clubNames grows in step with clubLines, so index i of one belongs to index i of the
        // other.
        view.clubNames << row.clubname;
    }
    if (!view.club && !clubs.empty()) view.clubIndex = 0;
    return view;
}

}  // namespace driverlists
