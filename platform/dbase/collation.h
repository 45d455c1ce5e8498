#pragma once
// The order in which text columns sort: as a German reader expects a name
// list (umlauts with their base letters, ß as ss, accents ignored, upper and
// lower case alike). Texts that read alike are then ordered by their bytes,
// so only byte-equal texts compare equal: "=", GROUP BY and DISTINCT stay
// exact.

#include <QByteArray>

struct sqlite3;

namespace dbase {

// The collation's name in SQL ("COLLATE german").
inline constexpr const char* kTextCollation = "german";

// <0, 0 or >0 for two UTF-8 texts.
int compareTexts(const QByteArray& a, const QByteArray& b);
int compareTexts(const char* a, int aLength, const char* b, int bLength);

// Makes the collation known to a connection.
void registerTextCollation(sqlite3* db);

}  // namespace dbase
