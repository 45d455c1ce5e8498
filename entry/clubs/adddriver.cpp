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
QString driverTableFaultText() { return QStringLiteral("Fehler in der Fahrerdatenbank"); }

namespace {

// The field of the last row in the statement's order; nothing for NULL.
std::optional<qint64> lastValue(dbase::TQuery& query, const QString& field) {
    query.Open();
    query.Last();
    std::optional<qint64> value;
    if (query.RecordCount() > 0 && !query.FieldByName(field).IsNull()) value = query.FieldByName(field).AsInteger();
    query.Close();
    return value;
}

}  // namespace

std::optional<int> lastDriverNumber(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select * from fahrer order by pnmr"));
    const std::optional<qint64> last = lastValue(query, QStringLiteral("pnmr"));
    return last ? std::optional<int>(int(*last)) : std::nullopt;
}

int nextClubNumber(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select * from clubs order by clubnummer"));
    return int(lastValue(query, QStringLiteral("clubnummer")).value_or(0)) + 1;
}

int proposedStartNumber(dbase::TQuery& query, int klasse, int own) {
    dbase::setSql(query, QStringLiteral("select startnr, klasse from teilnehmer where klasse = :klasse order by startnr"));
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    const std::optional<qint64> last = lastValue(query, QStringLiteral("startnr"));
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
