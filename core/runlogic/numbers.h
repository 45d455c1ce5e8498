#pragma once
// Numbers typed into the entry fields. The program's texts always use the
// decimal comma, whatever the desktop's locale says, so these parsers know
// the comma only.

#include <QString>
#include <optional>

namespace runlogic {

// A float with the decimal comma: optional leading and trailing blanks, a
// sign, digits with at most one comma ("5," and ",5" are fine), an optional
// exponent. A point, a second comma or no digit at all is no number.
std::optional<double> commaFloat(const QString& text);

// A whole number as the start-number field holds it: optional leading
// blanks, a sign and digits ("07" is 7), within the range of int.
// Anything else is no number.
std::optional<int> wholeNumber(const QString& text);

}  // namespace runlogic
