#pragma once
// Whether a header's field descriptors can describe its records at all. A
// descriptor with a wrong length would move every field after it: the
// table would be read from the wrong bytes and written into them.

#include "platform/dbase/dbfformat.h"

#include <QString>

namespace dbase {

// Throws EDatabaseError naming table and field unless every field has a
// name of its own, a length within its type's limits and fewer decimals
// than its length, and the lengths add up to the record length.
void checkFieldLayout(const DbfHeader& h, const QString& table);

}  // namespace dbase
