#pragma once
// Values the layer reads as blank because their bytes mean nothing (a
// number field holding letters, a memo pointer the memo file does not
// have): the program is told once per text.

#include "platform/dbase/dbfformat.h"

#include <QString>
#include <cstdint>

namespace dbase {

class MemoFile;

// Why a field that reads as blank holds something else, as the German text
// for the operator naming table, record and field; "" when blank is what
// the field holds. `field` points to the field's bytes in the record.
QString unreadableFieldText(const QString& table, std::uint32_t recno, const DbfHeader& h, const DbfField& f,
                            const char* field, const MemoFile* memo);

// Hands the text to the reporter set with setValueProblemReporter, unless
// it is empty or was reported before.
void reportUnreadableValue(const QString& text);

}  // namespace dbase
