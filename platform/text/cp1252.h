#pragma once
// Windows-1252, the 8-bit code page of the tables and of the program's text
// files (logs, settings, exports, device lines). A table of our own: the
// system locale may be UTF-8, and Qt offers no such codec without ICU.

#include <QByteArray>
#include <QString>

namespace cp1252 {

// Characters that have no byte in the code page become '?', as other
// programs reading these files expect; a character outside the basic plane is one '?'.
QByteArray encode(const QString& text);
// The same, appended to out.
void appendEncoded(QStringView text, QByteArray& out);

// Every byte maps to a character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same number, so that whatever another program stored there survives
// reading and writing back.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// UTF-8 straight from the 8-bit text (the form SQLite takes); plain ASCII,
// the common case in the tables, is copied as it is.
QByteArray toUtf8(const char* data, qsizetype size);
// The same, appended to out.
void appendUtf8(const char* data, qsizetype size, QByteArray& out);
// The same, written from out on (at most 3 * size bytes); returns the end.
char* writeUtf8(const char* data, qsizetype size, char* out);

}  // namespace cp1252
