/*
 * Holds the statement that loads one participant by start number, together with his driver and
 * club. It opens that statement on the shared query and reads the result columns of the current
 * row as floats. openParticipant must be called, and the query must stand on the row, before
 * readResults.
 */
#include "core/runlogic/participantrow.h"

#include "platform/dbase/database.h"

namespace runlogic {

QString loadParticipantSql() {
    return QStringLiteral(
        "select t.pnmr, t.startnr, t.traing, t.lauf_1, t.lauf_2, t.training, t.zeit1, t.zeit2, t.straftr, "
        "t.straf1, t.straf2, t.gesamt, t.geszeit, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, "
        "c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON "
        "clubnummer = f.clnr where t.startnr = :startnr");
}

// The parameter is set after the SQL is assigned and before Open. The row is not moved or closed
// here.
void openParticipant(dbase::TQuery& query, int startnr) {
    dbase::setSql(query, loadParticipantSql());
    query.ParamByName(QStringLiteral("startnr")).setAsInteger(startnr);
    query.Open();
}

LoadedResults readResults(dbase::TQuery& q) {
    // Each result column is read as a float through its field name.
    const auto real = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsFloat(); };
    LoadedResults r;
    r.training = real("training");
    r.traing = real("traing");
    r.zeit1 = real("zeit1");
    r.lauf1 = real("lauf_1");
    r.zeit2 = real("zeit2");
    r.lauf2 = real("lauf_2");
    r.gesamt = real("gesamt");
    r.straftr = real("straftr");
    r.straf1 = real("straf1");
    r.straf2 = real("straf2");
    return r;
}

}  // namespace runlogic
