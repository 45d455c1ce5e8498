#pragma once
// Changing the start number or the class of one participant of the day.

#include <QString>

namespace dbase {
class TQuery;
}

namespace changes {

// The number a field or label holds; throws std::invalid_argument with a
// German text naming it when it holds no whole number (an empty text
// included).
int wholeNumberOf(const QString& text);

enum class StartNumberChange {
    NotPositive,  // the new number is below 1; nothing written
    Taken,        // a participant already has the new number; nothing written
    OldNotFound,  // no participant has the old number and the driver number; nothing written
    Changed,
};

// Gives the participant with the old start number and the driver number the
// new one, unless it is below 1 or any participant holds it already (he
// himself included, so that leaving the field unchanged is refused too).
// The driver number keeps a repeated old number from moving someone else.
// The row keeps everything else. Works on the shared query, which is
// closed afterwards.
StartNumberChange changeStartNumber(dbase::TQuery& query, int oldNumber, int pnmr, int newNumber);

// Moves the participant with this start number and driver number to the
// class. The driver number keeps the other participants that share the
// start number (a class whose numbers were cleared holds only zeros) where
// they are.
void changeClass(dbase::TQuery& query, int klasse, int startnr, int pnmr);

}  // namespace changes
