#pragma once
// Start numbers and participant rows of the day: the next free number, the
// proposal for a class, the checks before a driver is entered and the
// insert itself. Start numbers are unique over all classes; the tables do
// not enforce it, so every check here reads all classes.

#include <QString>
#include <optional>

namespace dbase {
class TQuery;
}

namespace participant {

// Highest start number of all classes + 1, as text; "1" for an empty day.
// Runs on the given (shared) query.
QString naechsteStartnummer(dbase::TQuery& query);

// The class's highest start number + 1; the next number over all classes
// when the class has nobody yet. May collide with another class's number.
QString proposedClassStartNumber(dbase::TQuery& query, int klasse);

// Times are stored by start number, so a number a participant is given must
// be above 0 and held by nobody else in the day.
enum class StartNumberRefusal { None, NotPositive, Taken };
// "Starnummer <typed> bereits vergeben!" (the operator knows it so) or
// "Startnummer <typed> ist nicht zulässig: nur Nummern ab 1."; empty for None.
QString startNumberRefusedText(StartNumberRefusal why, const QString& typed);

// True when any participant of any class holds the number.
bool startNumberTaken(dbase::TQuery& query, int startnr);

// The start number under which the driver is already entered, if he is.
std::optional<int> enteredStartNumber(dbase::TQuery& query, int pnmr);

// Participants of the class with a training time.
int trainingStartedCount(dbase::TQuery& query, int klasse);

struct NewParticipant {
    int pnmr = 0;
    int startnr = 0;
    int klasse = 0;
    int mannum = 0;  // the driver's club at entry
};
// Inserts the row with every time, penalty, result and total at 0.
void enterParticipant(dbase::TQuery& query, const NewParticipant& p);

}  // namespace participant
