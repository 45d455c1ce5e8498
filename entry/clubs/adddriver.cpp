#include "entry/clubs/adddriver.h"

#include "platform/dbase/database.h"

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
    dbase::setSql(query, QStringLiteral("select startnr, klasse from teilnehmer where klasse = :klasse order by startnr"));
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    const std::optional<qint64> last = dbase::lastInteger(query, QStringLiteral("startnr"));
    return last ? int(*last) + 1 : own + 1;
}

void appendParticipant(dbase::TQuery& query, int pnmr, int startnr, int klasse, int mannum) {
    // The results the participant entry also starts at zero; run 1 and run 2
    // are lauf_1 and lauf_2 in this table.
    static const char* const zeroFields[] = {
        "traing",  "training",  "straftr", "lauf_1",    "straf1",    "straf2",     "lauf_2",
        "geszeit", "gesamt",    "zeit1",   "zeit2",     "t_start",   "t_ziel",     "t_numerg",
        "lf1_start", "lf1_ziel", "lf1_numerg", "lf2_start", "lf2_ziel", "lf2_numerg", "zeitgleich"};
    dbase::setSql(query, QStringLiteral("select * from teilnehmer"));
    query.RequestLive = true;
    query.Open();
    query.Append();
    query.FieldByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    query.FieldByName(QStringLiteral("startnr")).setAsInteger(startnr);
    query.FieldByName(QStringLiteral("klasse")).setAsInteger(klasse);
    query.FieldByName(QStringLiteral("mannum")).setAsInteger(mannum);
    for (const char* field : zeroFields) query.FieldByName(QString::fromUtf8(field)).setAsInteger(0);
    query.Post();
    query.Close();
    query.RequestLive = false;
}

void deleteDriver(dbase::TQuery& query, int pnmr) {
    dbase::setSql(query, QStringLiteral("delete from fahrer where pnmr =:Fanmrl"));
    query.ParamByName(QStringLiteral("fanmrL")).setAsInteger(pnmr);
    dbase::execute(query);
}

}  // namespace adddriver
