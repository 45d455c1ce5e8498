#pragma once
// Texts and statements of the add-driver form: the start number it
// proposes, the participant row it appends and the driver it deletes. Each function runs on the query it is given and leaves it closed.

#include <QString>

namespace dbase {
class TQuery;
}

namespace adddriver {

QString adoptQuestion(const QString& vorname, const QString& name, int klasse, const QString& startnr);
QString deleteDriverQuestion();  // "Sie löschen den ausgewählten Fahrer aus der Datenbank!! "
QString searchAgainQuestion();   // "Fahrer nicht gefunden, Wollen Sie neu suchen? "
QString clubFoundText();         // "Suche erfolgreich"

// The class's last start number + 1; own + 1 when the class has none yet.
int proposedStartNumber(dbase::TQuery& query, int klasse, int own);
// Appends the participant with zero results through a live query of
// teilnehmer.
void appendParticipant(dbase::TQuery& query, int pnmr, int startnr, int klasse, int mannum);
void deleteDriver(dbase::TQuery& query, int pnmr);

}  // namespace adddriver
