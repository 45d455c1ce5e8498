#include "entry/changes/participantchanges.h"

#include "core/runlogic/numbers.h"
#include "platform/dbase/database.h"

#include <stdexcept>

namespace changes {

int wholeNumberOf(const QString& text) {
    const std::optional<int> number = runlogic::wholeNumber(text);
    if (!number)
        throw std::invalid_argument(QStringLiteral("„%1“ ist kein gültiger ganzzahliger Wert.").arg(text).toStdString());
    return *number;
}

QString startNumberTakenText(const QString& typed) {
    return QStringLiteral("Starnummer ") + typed + QStringLiteral(" bereits vergeben!");
}

StartNumberChange changeStartNumber(dbase::TQuery& query, int oldNumber, int newNumber) {
    const dbase::ScopedLive live(query);
    dbase::setSql(query, QStringLiteral("select * from teilnehmer"));
    query.Open();
    StartNumberChange outcome = StartNumberChange::OldNotFound;
    if (query.Locate(QStringLiteral("startnr"), newNumber)) {
        outcome = StartNumberChange::Taken;
    } else if (query.Locate(QStringLiteral("startnr"), oldNumber)) {
        query.Edit();
        query.FieldByName(QStringLiteral("startnr")).setAsInteger(newNumber);
        query.Post();
        outcome = StartNumberChange::Changed;
    }
    query.Close();
    return outcome;
}

void changeClass(dbase::TQuery& query, int klasse, int startnr, int pnmr) {
    dbase::setSql(query,
                  QStringLiteral("update teilnehmer.dbf set klasse = :klasse where startnr = :stnr and pnmr = :pnmr"));
    query.ParamByName(QStringLiteral("klasse")).setAsFloat(klasse);
    query.ParamByName(QStringLiteral("stnr")).setAsFloat(startnr);
    query.ParamByName(QStringLiteral("pnmr")).setAsFloat(pnmr);
    dbase::execute(query);
}

}  // namespace changes
