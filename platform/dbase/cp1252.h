#pragma once
// Windows-1252, the code page of the tables. Our own table, so that the
// result never depends on the locale the program runs in.

#include <QByteArray>
#include <QString>

namespace dbase {

QString fromCp1252(const char* data, int size);
// UTF-8 straight from the 8-bit text (the form SQLite takes).
QByteArray cp1252ToUtf8(const char* data, int size);
// Characters the code page lacks become '?', as Windows' own conversion does.
QByteArray toCp1252(const QString& text);

}  // namespace dbase
