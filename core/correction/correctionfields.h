#pragma once
// The entry fields of the time correction dialog without the window: the
// shown time split into minutes, seconds and penalty, the characters each
// field takes, the seconds brought into form when the field is left, and
// the numbers read from the fields.

#include "core/runlogic/runstore.h"
#include "core/runlogic/seconds.h"

#include <QChar>
#include <QString>
#include <stdexcept>

namespace correction {

// A text that should hold a number and does not; what() is the German
// message for the operator.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const QString& message);
};

struct ShownTime {
    QString minutes;
    QString seconds;
    QString penalty;
};

// "1:02,35 +2" as the main window shows a run: "1", "02,35", "2". Without
// " +" the penalty is "0"; without ":" there are no minutes and the whole
// text counts as seconds.
ShownTime splitShownTime(const QString& shown);

enum class CorrectionField { Minutes, Seconds, Penalty };

// Digits and Backspace everywhere; Esc in the minutes, the comma in the
// seconds.
bool acceptedKey(CorrectionField field, QChar key);
// The information shown for any other character.
QString refusedKeyMessage(QChar key);

// The seconds field when it is left: empty becomes "00,00", anything else
// follows the rules of the main window's seconds field.
runlogic::SecondsCheck secondsOnLeaving(const QString& text);

// The corrected run from the three field texts (decimal comma). Throws
// EConvertError naming the text that is no number.
runlogic::RunEntry enteredRun(const QString& minutes, const QString& seconds, const QString& penalty);

// A start number label read as the correction reads it: 0 when it holds no
// whole number.
int startNumberOrZero(const QString& label);
// A start number label read as the scoring changes read it. Throws
// EConvertError when it holds no whole number.
int startNumberOf(const QString& label);

}  // namespace correction
