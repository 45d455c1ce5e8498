#pragma once
// Texts and statements of the add-driver form: the next numbers, the start
// number it proposes, the participant row it appends and the driver it
// deletes. Each function runs on the query it is given and leaves it closed.

#include <QString>
#include <optional>

namespace dbase {
class TQuery;
}

namespace adddriver {

QString adoptQuestion(const QString& vorname, const QString& name, int klasse, const QString& startnr);
QString deleteDriverQuestion();  // "Sie löschen den ausgewählten Fahrer aus der Datenbank!! "
QString searchAgainQuestion();   // "Fahrer nicht gefunden, Wollen Sie neu suchen? "
QString clubFoundText();         // "Suche erfolgreich"
QString driverTableFaultText();  // "Fehler in der Fahrerdatenbank"

// The highest driver number; nothing when the last row by number has none
// (also for an empty table).
std::optional<int> lastDriverNumber(dbase::TQuery& query);
// The highest club number + 1 (1 for an empty table).
int nextClubNumber(dbase::TQuery& query);
// The class's last start number + 1; own + 1 when the class has none yet.
int proposedStartNumber(dbase::TQuery& query, int klasse, int own);
// Appends the participant with zero results through a live query of
// teilnehmer.
void appendParticipant(dbase::TQuery& query, int pnmr, int startnr, int klasse, int mannum);
void deleteDriver(dbase::TQuery& query, int pnmr);

}  // namespace adddriver
