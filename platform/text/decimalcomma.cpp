/*
 * Formats with up to 15 significant digits, then replaces the decimal point with a comma.
 */
#include "platform/text/decimalcomma.h"

namespace decimalcomma {

QString text(double value) { return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace decimalcomma
