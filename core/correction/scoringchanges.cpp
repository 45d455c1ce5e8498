/*
 * Carries out the scoring changes on teilnehmer. The three row changes (total code, restored total
 * and class) each run a select through changeLocatedRow and edit the located row. The four
 * deletions and resets put their statement on the query, bind a start number or class parameter
 * where one is needed, and return the count from dbase::execute. The German questions asked before
 * deleting are built here as well.
 */
#include "core/correction/scoringchanges.h"

#include "core/correction/locatedrow.h"
#include "platform/dbase/database.h"

namespace correction {

using dbase::execute;
using dbase::setSql;

// Each select names only the fields its row change reads or writes, except changeClass, which
// selects every field.
QString totalCodeSql() { return QStringLiteral("select startnr, gesamt from teilnehmer"); }
QString restoreTotalSql() {
    return QStringLiteral("select startnr, lauf_1, lauf_2, gesamt, zeitgleich from teilnehmer ");
}
QString changeClassSql() { return QStringLiteral("select * from teilnehmer "); }
QString deleteParticipantSql() { return QStringLiteral("delete from teilnehmer where startnr=:startnr"); }
QString clearClassTimesSql() {
    return QStringLiteral(
        "update teilnehmer SET training = 0, straftr = 0, traing = 0, zeit1 = 0, straf1 = 0, lauf_1 = 0, zeit2 = 0, "
        "straf2 = 0, lauf_2 = 0, gesamt = 0 WHERE klasse = :suklass");
}
QString deleteAllParticipantsSql() { return QStringLiteral("delete from teilnehmer"); }
QString deleteStartNumberSql() { return QStringLiteral("delete from teilnehmer.dbf where startnr = :stnr"); }

// The code replaces gesamt outright, whatever the runs hold; the header's codes are outOfScoring
// and excluded.
bool setTotalCode(dbase::TQuery& query, int startnr, double code) {
    return changeLocatedRow(query, totalCodeSql(), startnr,
                            [code](dbase::TQuery& q) { q.FieldByName(QStringLiteral("gesamt")).setAsFloat(code); });
}

bool restoreTotal(dbase::TQuery& query, int startnr) {
    return changeLocatedRow(query, restoreTotalSql(), startnr, [](dbase::TQuery& q) {
        const double lauf1 = q.FieldByName(QStringLiteral("lauf_1")).AsFloat();
        const double lauf2 = q.FieldByName(QStringLiteral("lauf_2")).AsFloat();
        // Only lauf_2 decides: lauf1 62 and lauf2 58 give 120, while lauf2 at 0 gives 0 whatever
        // lauf1 holds.
        q.FieldByName(QStringLiteral("gesamt")).setAsFloat(lauf2 > 0 ? lauf1 + lauf2 : 0.0);
    });
}

bool changeClass(dbase::TQuery& query, int startnr, int klasse) {
    return changeLocatedRow(query, changeClassSql(), startnr, [klasse](dbase::TQuery& q) {
        q.FieldByName(QStringLiteral("klasse")).setAsInteger(klasse);
    });
}

// Every row with the start number matches, so duplicates are all removed.
int deleteParticipant(dbase::TQuery& query, int startnr) {
    setSql(query, deleteParticipantSql());
    query.ParamByName(QStringLiteral("startnr")).setAsInteger(startnr);
    return execute(query);
}

// The update touches only the rows whose klasse equals the bound class.
int clearClassTimes(dbase::TQuery& query, int klasse) {
    setSql(query, clearClassTimesSql());
    query.ParamByName(QStringLiteral("suklass")).setAsInteger(klasse);
    return execute(query);
}

int deleteAllParticipants(dbase::TQuery& query) {
    setSql(query, deleteAllParticipantsSql());
    return execute(query);
}

int deleteStartNumber(dbase::TQuery& query, int startnr) {
    setSql(query, deleteStartNumberSql());
    query.ParamByName(QStringLiteral("stnr")).setAsInteger(startnr);
    return execute(query);
}

QString deleteParticipantQuestion(const QString& name) {
    // Each line ends in \n\r, and an empty line sets the driver note apart.
    const QString lfcr = QStringLiteral("\n\r");
    return QStringLiteral("Achtung!") + lfcr + QStringLiteral("Sie nehmen den Teilnehmer ") + name + lfcr +
           QStringLiteral("aus der Tageswertung") + lfcr + lfcr +
           QStringLiteral("Fahrer bleibt in der Fahrerdatenbank erhalten!");
}

// Example: class 3 gives "Achtung! Sie löschen die Zeiten der Klasse 3 !! ".
QString clearClassQuestion(int klasse) {
    return QStringLiteral("Achtung! Sie löschen die Zeiten der Klasse %1 !! ").arg(klasse);
}

QString deleteDayQuestion() { return QStringLiteral("Achtung! Sie löschen die gesamte Tageswertung!! "); }

}  // namespace correction
