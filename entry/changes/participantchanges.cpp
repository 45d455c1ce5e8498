/*
 * Turns typed text into whole numbers and makes two changes in the teilnehmer table. A start
 * number is moved by editing the one matching row through a live query. A class is set with an SQL
 * update.
 */
#include "entry/changes/participantchanges.h"

#include "core/runlogic/numbers.h"
#include "platform/dbase/database.h"

#include <stdexcept>

namespace changes {

int wholeNumberOf(const QString& text) {
    const std::optional<int> number = runlogic::wholeNumber(text);
    // For an empty text, or any text wholeNumber rejects, the German message quotes the text.
    if (!number)
        throw std::invalid_argument(
            QStringLiteral("„%1“ ist kein gültiger ganzzahliger Wert.").arg(text).toStdString());
    return *number;
}

namespace {

bool holds(dbase::TQuery& query, const char* field, int value) {
    const dbase::TField f = query.FieldByName(QString::fromLatin1(field));
    // An empty field never matches, not even for the value 0.
    return !f.IsNull() && f.AsInteger() == value;
}

}  // namespace

StartNumberChange changeStartNumber(dbase::TQuery& query, int oldNumber, int pnmr, int newNumber) {
    // This check comes before the query is opened or made live.
    if (newNumber < 1) return StartNumberChange::NotPositive;
    // The query is live only for this call, through ScopedLive, which is held for the function's
    // scope.
    const dbase::ScopedLive live(query);
    dbase::setSql(query, QStringLiteral("select * from teilnehmer"));
    query.Open();
    StartNumberChange outcome = StartNumberChange::OldNotFound;
    // Any row holding the new number refuses the change, including the participant's own row when
    // the old and new numbers are equal.
    if (query.Locate(QStringLiteral("startnr"), newNumber)) {
        outcome = StartNumberChange::Taken;
    } else {
        // Only the first row with both the old number and pnmr changes. For example, old 5, pnmr
        // 30, new 8: row 5/30 becomes 8/30.
        for (query.First(); !query.Eof(); query.Next()) {
            if (!holds(query, "startnr", oldNumber) || !holds(query, "pnmr", pnmr)) continue;
            query.Edit();
            query.FieldByName(QStringLiteral("startnr")).setAsInteger(newNumber);
            query.Post();
            outcome = StartNumberChange::Changed;
            break;
        }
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
