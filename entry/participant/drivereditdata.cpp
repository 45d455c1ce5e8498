/*
 * Reads clubs and single drivers for the driver edit dialog from tables fahrer and clubs. A
 * private reader copies a result row into DriverEditData, using a helper that gives an empty text
 * for any column the statement did not select. Each lookup runs its statement on the given query.
 */
#include "entry/participant/drivereditdata.h"

#include "platform/dbase/database.h"

#include <stdexcept>

namespace participant {

namespace {

QString text(dbase::TQuery& q, const char* field) {
    // Columns absent from the select, such as club and region in the detail panel's statement,
    // stay empty instead of being looked up.
    return q.HasField(QLatin1String(field)) ? q.FieldByName(QLatin1String(field)).AsString() : QString();
}

DriverEditData readDriver(dbase::TQuery& q) {
    DriverEditData d;
    d.pnmr = int(q.FieldByName(QStringLiteral("pnmr")).AsInteger());
    d.clnr = int(q.FieldByName(QStringLiteral("clnr")).AsInteger());
    d.sex = text(q, "sex");
    d.name = text(q, "name");
    d.vorname = text(q, "vorname");
    d.strasse = text(q, "strasse");
    d.nat = text(q, "nat");
    d.plz = text(q, "plz");
    d.ort = text(q, "ort");
    d.lizenz = text(q, "lizenz");
    d.club = text(q, "club");
    d.region = text(q, "region");
    d.clubname = text(q, "clubname");
    return d;
}

}  // namespace

std::vector<ClubRow> clubsInNameOrder(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select * from clubs order by clubname"));
    query.Open();
    std::vector<ClubRow> clubs;
    for (; !query.Eof(); query.Next())
        clubs.push_back({int(query.FieldByName(QStringLiteral("clubnummer")).AsInteger()),
                         query.FieldByName(QStringLiteral("clubname")).AsString(),
                         query.FieldByName(QStringLiteral("region")).AsString()});
    query.Close();
    return clubs;
}

int driverOfStartNumber(dbase::TQuery& query, int startnr) {
    // Because of distinct, two rows of the same driver with one start number, for instance in two
    // classes, count as one driver. Only different drivers make the number ambiguous.
    dbase::setSql(query, QStringLiteral("select distinct pnmr from teilnehmer where startnr =:startnr order by pnmr"));
    query.ParamByName(QStringLiteral("startnr")).setAsInteger(startnr);
    const QStringList drivers = dbase::columnValues(query, QStringLiteral("pnmr"));
    if (drivers.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Zur Startnummer %1 ist kein Teilnehmer erfasst.").arg(startnr).toStdString());
    if (drivers.size() > 1)
        throw std::runtime_error(QStringLiteral("Die Startnummer %1 ist mehrfach vergeben (Fahrer-Nr. %2). Bitte den "
                                                "Teilnehmer in der Klassenliste wählen.")
                                     .arg(startnr)
                                     .arg(drivers.join(QStringLiteral(", ")))
                                     .toStdString());
    // Exactly one entry is left here; its text is converted back to a number.
    return drivers.front().toInt();
}

std::optional<DriverEditData> driverWithClub(dbase::TQuery& query, int pnmr) {
    dbase::setSql(
        query, QStringLiteral(
                   "select a.pnmr, a.clnr, a.sex, a.vorname, a.name, a.strasse, a.plz, a.ort, a.club, a.lizenz, a.nat, "
                   "a.region, c.clubnummer, c.clubname from fahrer a left join clubs.dbf c on clubnummer = a.clnr"));
    query.Open();
    std::optional<DriverEditData> driver;
    // The statement has no filter, so the drivers are read in turn until the first row with the
    // number, which is copied while the cursor stands on it.
    for (; !query.Eof() && !driver; query.Next())
        if (query.FieldByName(QStringLiteral("pnmr")).AsInteger() == pnmr) driver = readDriver(query);
    query.Close();
    return driver;
}

std::optional<DriverEditData> driverForDetailPanel(dbase::TQuery& query, int pnmr) {
    dbase::setSql(
        query,
        QStringLiteral("select f.name, f.vorname, f.sex, f.strasse, f.nat, f.plz, f.ort, f.lizenz, f.clnr, c.clubname "
                       "from fahrer.dbf f   left join clubs.dbf c on clubnummer = f.clnr  where f.pnmr = :nr"));
    query.ParamByName(QStringLiteral("nr")).setAsInteger(pnmr);
    query.Open();
    std::optional<DriverEditData> driver;
    // Only the first row is read; pnmr is not selected, so it is taken from the argument.
    if (query.RecordCount() > 0) {
        driver = DriverEditData{};
        driver->pnmr = pnmr;
        driver->clnr = int(query.FieldByName(QStringLiteral("clnr")).AsInteger());
        // Each pair maps a column to the member it fills, so a column added to the select needs a
        // pair here as well.
        for (auto [field, target] : {std::pair{"name", &DriverEditData::name},
                                     {"vorname", &DriverEditData::vorname},
                                     {"sex", &DriverEditData::sex},
                                     {"strasse", &DriverEditData::strasse},
                                     {"nat", &DriverEditData::nat},
                                     {"plz", &DriverEditData::plz},
                                     {"ort", &DriverEditData::ort},
                                     {"lizenz", &DriverEditData::lizenz},
                                     {"clubname", &DriverEditData::clubname}})
            (*driver).*target = text(query, field);
    }
    query.Close();
    return driver;
}

QString driverNumberFromText(const QString& text) {
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return text;
    // Example: "interne Nr.: 17" gives "17"; a text without a colon is returned as it stands,
    // untrimmed.
    return text.mid(colon + 1, 10).trimmed();
}

}  // namespace participant
