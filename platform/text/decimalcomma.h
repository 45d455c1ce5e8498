#pragma once
// Numbers written as the German Windows program wrote them: up to 15
// significant digits, the shortest text that reads back as the number, with
// a decimal comma ("2", "2,5", "64,35").

#include <QString>

namespace decimalcomma {

QString text(double value);

}  // namespace decimalcomma
