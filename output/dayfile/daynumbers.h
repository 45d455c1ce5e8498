#pragma once
// Numbers of the day file as day files from earlier events hold them and
// other PCs of the event read them: German decimal comma, no thousands separators, only the decimals
// needed ("62,45", "9998", "0"), whatever the system locale is.

#include <QString>
#include <QVariant>
#include <optional>

namespace dayfile {

// A field's own text form; NULL is the empty text.
QString numberText(const QVariant& value);
QString numberText(double value);

// Reads a number written with a decimal comma; nothing for anything else
// ("62.45", "2023a", "").
std::optional<double> parseNumber(const QString& text);
// The same for whole numbers: "62,5" and "62,0" are refused.
std::optional<double> parseWholeNumber(const QString& text);

}  // namespace dayfile
