#pragma once
// One field of a separated text line, as the driver and club file and the
// day file store their records.
#include <QString>

// Field n (counted from 1) of the line; fields are not trimmed. A final
// separator is optional. n <= 0, n past the last field and an empty line
// give an empty text.
QString holeFeld(const QString& separator, const QString& line, int n);
