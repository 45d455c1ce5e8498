/*
 * Saves, updates and deletes rows of the driver table fahrer on the query passed in. bindDriver
 * fills the parameters that the insert and update statements share from a DriverForm. insertDriver
 * and updateDriver then copy the form's club number into mannum of the driver's participant rows,
 * while updateDriverRow stops after the update. Deleting first looks up the driver number in
 * teilnehmer and refuses when any row carries it.
 */
#include "entry/store/store.h"

#include "platform/dbase/database.h"

#include <stdexcept>

namespace store {

namespace {

QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

void bindDriver(dbase::TQuery& query, const DriverForm& form) {
    // driverNumberOf can throw here, after setSql but before execute, so a bad label leaves the
    // statement unrun.
    query.ParamByName(QStringLiteral("pnmr")).setAsInteger(driverNumberOf(form));
    query.ParamByName(QStringLiteral("clnr")).setAsFloat(form.aktClnr);
    // The eight texts are bound in one loop through orDash; an empty strasse, for example, is
    // stored as "-".
    const std::pair<const char*, const QString*> texts[] = {
        {"sex", &form.sex}, {"name", &form.name}, {"vorname", &form.vorname}, {"strasse", &form.strasse},
        {"nat", &form.nat}, {"plz", &form.plz},   {"ort", &form.ort},         {"lizenz", &form.lizenz}};
    for (const auto& [param, text] : texts) query.ParamByName(QLatin1String(param)).setAsString(orDash(*text));
    // The stored club name comes from aktClubname, not from the field's text; the field only
    // decides whether "-" is written instead.
    query.ParamByName(QStringLiteral("club"))
        .setAsString(form.clubField.isEmpty() ? QStringLiteral("-") : form.aktClubname);
}

void saveDriver(dbase::TQuery& query, const DriverForm& form, const QString& sql) {
    dbase::setSql(query, sql);
    bindDriver(query, form);
    dbase::execute(query);
    // Must follow execute, because the follow-up replaces the query's SQL; it uses the same number
    // the row was written under.
    followClubIntoParticipants(query, driverNumberOf(form), form.aktClnr);
}

}  // namespace

int driverNumberOf(const DriverForm& form) {
    // Only a truly empty label gives 999. A label of blanks is not empty: it trims to "", fails
    // toInt and throws.
    if (form.numberLabel.isEmpty()) return 999;
    bool ok = false;
    const int number = form.numberLabel.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("\"%1\" ist keine gültige Fahrernummer").arg(form.numberLabel).toStdString());
    return number;
}

void insertDriver(dbase::TQuery& query, const DriverForm& form) {
    saveDriver(query, form,
               QStringLiteral("insert into fahrer(pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, "
                              "lizenz) values (:pnmr, :clnr, :sex, :name, :vorname, :strasse, :nat, :plz, :ort, "
                              ":club, :lizenz)"));
}

void updateDriver(dbase::TQuery& query, const DriverForm& form) {
    updateDriverRow(query, form);
    followClubIntoParticipants(query, driverNumberOf(form), form.aktClnr);
}

void updateDriverRow(dbase::TQuery& query, const DriverForm& form) {
    // The where clause matches on pnmr, so an update never changes the number and sets the form's
    // values on every row carrying it.
    dbase::setSql(query, QStringLiteral("update fahrer set clnr =:clnr, sex =:sex, name =:name, vorname =:vorname, "
                                        "strasse =:strasse, nat=:nat, plz =:plz, ort =:ort, club =:club, "
                                        "lizenz =:lizenz where pnmr =:pnmr"));
    bindDriver(query, form);
    dbase::execute(query);
}

void followClubIntoParticipants(dbase::TQuery& query, int pnmr, double clnr) {
    dbase::setSql(query, QStringLiteral("update teilnehmer set mannum =:ub_clnr where pnmr =:pnmr"));
    query.ParamByName(QStringLiteral("ub_clnr")).setAsFloat(clnr);
    query.ParamByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    dbase::execute(query);
}

bool isDriverEntered(dbase::TQuery& query, int pnmr) {
    dbase::setSql(query, QStringLiteral("select pnmr from teilnehmer where pnmr = :fnmr"));
    query.ParamByName(QStringLiteral("fnmr")).setAsInteger(pnmr);
    query.Open();
    bool entered = false;
    // The where clause already filters by number, so the loop ends at the first row that compares
    // equal.
    for (; !query.Eof() && !entered; query.Next())
        entered = query.FieldByName(QStringLiteral("pnmr")).AsInteger() == pnmr;
    query.Close();
    return entered;
}

QString deleteDriverQuestion(const QString& listText) {
    return QStringLiteral("Achtung! Sie löschen den Fahrer ") + listText + QStringLiteral(" aus der Datenbank");
}

QString driverEnteredText() {
    return QStringLiteral("Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist");
}

DeleteOutcome deleteDriver(dbase::TQuery& query, int pnmr) {
    if (isDriverEntered(query, pnmr)) return DeleteOutcome::Refused;
    // Removes every driver row with this number, copies included.
    dbase::setSql(query, QStringLiteral("delete from fahrer where pnmr= :fnmr"));
    query.ParamByName(QStringLiteral("fnmr")).setAsInteger(pnmr);
    dbase::execute(query);
    return DeleteOutcome::Deleted;
}

}  // namespace store
