/*
 * Creates and deletes clubs on the query passed in, and empties the driver and club tables.
 * Deleting one club first checks, through a join, whether any of its drivers has a participant
 * row. It then removes the club row and every driver carrying its number. Deleting everything
 * empties each table by SQL and then packs the file through a separate table component opened
 * exclusively.
 */
#include "entry/store/store.h"

#include "core/data/exclusive.h"
#include "platform/dbase/database.h"

namespace store {

namespace {

bool anyClubDriverEntered(dbase::TQuery& query, int clubnummer) {
    dbase::setSql(query, QStringLiteral("select t.pnmr from teilnehmer t, fahrer f "
                                        "where t.pnmr = f.pnmr and f.clnr = :loeclub"));
    query.ParamByName(QStringLiteral("loeclub")).setAsInteger(clubnummer);
    query.Open();
    const bool entered = !query.Eof();
    query.Close();
    return entered;
}

void deleteByClub(dbase::TQuery& query, const QString& sql, int clubnummer) {
    dbase::setSql(query, sql);
    query.ParamByName(QStringLiteral("loeclub")).setAsInteger(clubnummer);
    dbase::execute(query);
}

// Pack runs with the table opened exclusively; exclusive is switched off again afterwards, so
// later opens of packTable are not exclusive.
void emptyAndPack(dbase::TQuery& query, dbase::TTable& packTable, const QString& table) {
    dbase::setSql(query, QStringLiteral("delete from ") + table);
    dbase::execute(query);
    packTable.Close();
    packTable.setTableName(table);
    packTable.setExclusive(true);
    packTable.Open();
    packTable.Pack();
    packTable.Close();
    packTable.setExclusive(false);
}

}  // namespace

int createClub(dbase::TQuery& query, const QString& clubname) {
    // The number is read before the insert, on the same query whose SQL the insert then replaces.
    const int number = nextClubNumber(query);
    dbase::setSql(query, QStringLiteral("insert into clubs (clubname, clubnummer) values (:F1, :F2)"));
    query.ParamByName(QStringLiteral("F1")).setAsString(clubname);
    query.ParamByName(QStringLiteral("F2")).setAsInteger(number);
    dbase::execute(query);
    return number;
}

QString deleteClubQuestion(const QString& clubname) {
    return QStringLiteral("Achtung! Sie löschen den Club ") + clubname;
}

QString clubDriversEnteredText() {
    return QStringLiteral("Löschvorgang nicht möglich, solange Fahrer des Clubs zur Tageswertung erfasst sind");
}

DeleteOutcome deleteClub(dbase::TQuery& query, int clubnummer) {
    // Deleting the drivers of participants would leave rows that no list
    // shows but whose start numbers stay taken.
    if (anyClubDriverEntered(query, clubnummer)) return DeleteOutcome::Refused;
    // Each delete binds loeclub anew, because setSql replaces the statement and its parameters.
    deleteByClub(query, QStringLiteral("delete from clubs where clubnummer=:loeclub"), clubnummer);
    deleteByClub(query, QStringLiteral("delete from fahrer where clnr =:loeclub"), clubnummer);
    return DeleteOutcome::Deleted;
}

QString deleteAllDriversQuestion() { return QStringLiteral("Achtung! Sie löschen alle Fahrer!! "); }
QString deleteAllClubsQuestion() { return QStringLiteral("Achtung! Sie löschen alle Clubs!! "); }

void deleteAllDriversAndClubs(dbase::TQuery& query, dbase::TTable& packTable, dbase::TTable& driverTable) {
    emptyAndPack(query, packTable, QStringLiteral("fahrer.dbf"));
    pruefeExklusiv(driverTable);
    emptyAndPack(query, packTable, QStringLiteral("clubs.dbf"));
}

}  // namespace store
