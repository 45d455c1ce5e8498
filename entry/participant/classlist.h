#pragma once
// The participants of one class as the entry window lists them: start
// number, driver, club and driver number, with a mark on every start number
// that repeats the one before it. The starter list print reads the same
// rows. Changes made from the list go straight to table teilnehmer.

#include "entry/participant/startnumbers.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dbase {
class TQuery;
}

namespace participant {

struct ClassListRow {
    QString startnr;  // as the table holds it, trimmed
    QString driver;   // surname, one blank, first name
    QString club;     // club name; empty when the club row has none
    int pnmr = 0;
};

// The sort orders the list offers; any other text is refused, because it
// becomes part of the statement.
bool isSortField(const QString& sortfeld);

// The class's participants whose driver and club rows exist, ordered by
// "startnr", "name" or "club". Throws std::invalid_argument for another
// sort field.
std::vector<ClassListRow> classListRows(dbase::TQuery& query, int klasse, const QString& sortfeld);

struct ClassListing {
    QStringList marks;         // per row: "   !!" for a repeat, "   " else
    QStringList markingLines;  // per row: startnr TAB driver TAB club TAB pnmr
    QString repeats;           // "7, 9, " - every repeated number once per repeat
    bool anyRepeat() const { return !repeats.isEmpty(); }
};
// Marks each row whose start number equals the row before it; the first
// row is compared with "0", so a leading start number 0 is marked too.
ClassListing buildClassListing(const std::vector<ClassListRow>& rows);

QString markingLine(const ClassListRow& row);
QString repeatedNumbersText(const QString& repeats);

// The start number of a marking line (before the first tab, trimmed) and
// its driver text (the next field, from at most 60 characters).
QString startNumberFromLine(const QString& line);
QString driverFromLine(const QString& line);
// The driver number at the end of a marking line; 0 when unreadable.
int driverNumberFromLine(const QString& line);

// In-place correction of the start number of the class's participant with
// this driver number. Refused, with nothing written, when the number is
// below 1 or another participant of the day holds it: times are stored by
// start number.
StartNumberRefusal setStartNumber(dbase::TQuery& query, int klasse, int startnr, int pnmr);
// Deletes the participant with this start number and driver number; the
// driver number keeps a repeated start number from taking other
// participants (of this or another class) with it.
void loescheTeilnehmer(dbase::TQuery& query, int startnr, int pnmr);
// Moves one participant, identified as for the delete, to the class.
void moveToClass(dbase::TQuery& query, int klasse, int startnr, int pnmr);
// Every participant of the class gets start number 0.
void loescheStartnummernDerKlasse(dbase::TQuery& query, int klasse);

QString deleteQuestionText(const QString& startnr, const QString& fahrer);
QString markingText();

}  // namespace participant
