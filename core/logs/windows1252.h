#pragma once
// Windows-1252, the 8-bit code page of the program's text files (logs,
// settings, exports). A table of our own: the system locale may be UTF-8
// and Qt offers no such codec without ICU.

#include <QByteArray>
#include <QString>

namespace cp1252 {

// Characters that have no byte in the code page become '?', as Windows does.
QByteArray encode(const QString& text);
// Every byte maps to a character; the five bytes the code page leaves
// undefined map to the control characters of the same number, so that
// reading and writing back keeps them.
QString decode(const QByteArray& bytes);

}  // namespace cp1252
