/*
 * Reads and writes the participant table teilnehmer on the query the caller passes, replacing its
 * SQL each time. The proposals take the last start number of an ordered result plus one. The
 * checks read every participant row, whatever its class, and compare in code. enterParticipant
 * inserts a fresh row. The check and count functions close the query before they return.
 */
#include "entry/participant/startnumbers.h"

#include "platform/dbase/database.h"

namespace participant {

// An empty day reads as 0, which gives 1.
QString naechsteStartnummer(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select startnr from teilnehmer.dbf order by startnr"));
    // A highest start number of 17 gives "18".
    return QString::number(dbase::lastInteger(query, QStringLiteral("startnr")).value_or(0) + 1);
}

QString proposedClassStartNumber(dbase::TQuery& query, int klasse) {
    dbase::setSql(query,
                  QStringLiteral("select startnr, klasse from teilnehmer where klasse = :klasse order by startnr"));
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    const std::optional<qint64> last = dbase::lastInteger(query, QStringLiteral("startnr"));
    // The fallback reuses the same query and overwrites the class SQL and parameter. Class 2
    // holding 201 and 205 proposes "206"; an empty class falls back to the number over all
    // classes.
    return last ? QString::number(*last + 1) : naechsteStartnummer(query);
}

QString startNumberRefusedText(StartNumberRefusal why, const QString& typed) {
    switch (why) {
        case StartNumberRefusal::NotPositive:
            return QStringLiteral("Startnummer ") + typed + QStringLiteral(" ist nicht zulässig: nur Nummern ab 1.");
        case StartNumberRefusal::Taken:
            return QStringLiteral("Starnummer ") + typed + QStringLiteral(" bereits vergeben!");
        case StartNumberRefusal::None: break;
    }
    // None, and any value outside the three cases, gives an empty text.
    return {};
}

namespace {

// Opens every participant's start and driver number and finds the first row
// whose field has the value.
bool locateParticipant(dbase::TQuery& query, const QString& field, qint64 value) {
    // No where clause, so a NULL field is skipped rather than matched by SQL.
    dbase::setSql(query, QStringLiteral("select startnr, pnmr from teilnehmer"));
    query.Open();
    for (; !query.Eof(); query.Next()) {
        const dbase::TField f = query.FieldByName(field);
        // Returns while the query still stands on the matching row, so the caller can read that
        // row's other field before closing.
        if (!f.IsNull() && f.AsInteger() == value) return true;
    }
    return false;
}

}  // namespace

bool startNumberTaken(dbase::TQuery& query, int startnr) {
    const bool found = locateParticipant(query, QStringLiteral("startnr"), startnr);
    query.Close();
    return found;
}

std::optional<int> enteredStartNumber(dbase::TQuery& query, int pnmr) {
    std::optional<int> startnr;
    if (locateParticipant(query, QStringLiteral("pnmr"), pnmr))
        startnr = int(query.FieldByName(QStringLiteral("startnr")).AsInteger());
    query.Close();
    return startnr;
}

int trainingStartedCount(dbase::TQuery& query, int klasse) {
    dbase::setSql(
        query, QStringLiteral("select count (*) as anzahl from teilnehmer where klasse = :drklasse and training > 0"));
    query.ParamByName(QStringLiteral("drklasse")).setAsInteger(klasse);
    query.Open();
    const int count = int(query.FieldByName(QStringLiteral("anzahl")).AsInteger());
    query.Close();
    return count;
}

void enterParticipant(dbase::TQuery& query, const NewParticipant& p) {
    dbase::setSql(
        query,
        QStringLiteral(
            "insert into teilnehmer (pnmr, startnr, klasse, mannum, traing, training, straftr, lauf_1, straf1, zeit1, "
            "lauf_2, straf2, zeit2, geszeit, gesamt, t_start, t_ziel, t_numerg, lf1_start, lf1_ziel, lf1_numerg, "
            "lf2_start, lf2_ziel, lf2_numerg, zeitgleich) VALUES (:ubpnmr, :ubstnr, :ubkla, :ubman, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) "));
    // Every other column is a literal 0 in the SQL, so only these four values are bound.
    query.ParamByName(QStringLiteral("ubpnmr")).setAsFloat(p.pnmr);
    query.ParamByName(QStringLiteral("ubstnr")).setAsFloat(p.startnr);
    query.ParamByName(QStringLiteral("ubkla")).setAsFloat(p.klasse);
    query.ParamByName(QStringLiteral("ubman")).setAsFloat(p.mannum);
    dbase::execute(query);
}

}  // namespace participant
