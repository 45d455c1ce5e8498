#pragma once
// Numbers written the way the event's files and lists expect them: up to 15
// significant digits, the shortest text that reads back as the number, with
// a decimal comma ("2", "2,5", "64,35").

#include <QString>

namespace decimalcomma {

QString text(double value);

}  // namespace decimalcomma
