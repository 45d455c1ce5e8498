#pragma once
// The seconds field of the main window holds seconds and hundredths as two
// digits, a comma and two digits ("05,23"). Operators type shorter forms;
// these are brought into that form when the field is confirmed.

#include <QString>

namespace runlogic {

struct SecondsCheck {
    QString text;        // the field's new text (unchanged on an error)
    bool error = false;  // the text cannot be brought into the form
};

// "1234" -> "12,34", "5,23" -> "05,23", "12,3" -> "12,30", "123" -> "12,3",
// ",12" -> "00,12", "1,2" -> "1,200", "12," -> "12,00", "12" -> "12,00",
// ",5" -> "00,50", "5," -> "05,00"; "12,34" and texts of one character or
// none stay; a comma anywhere else, and anything longer than five
// characters, is an error.
SecondsCheck normaliseSeconds(const QString& text);

// Whether the seconds text may be stored: a number with the decimal comma
// that fits the two-digit seconds field (0 to below 100). "12345" -- the
// digits of a time typed without its comma -- may not.
bool secondsAcceptable(const QString& text);

}  // namespace runlogic
