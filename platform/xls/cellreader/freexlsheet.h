#pragma once
// The first worksheet of a workbook as FreeXL reads it.
#include "platform/xls/sheetcells.h"

#include <optional>

namespace xls {

// The first worksheet from A1 to the last cell FreeXL counts, numbers as
// their shortest text with the decimal comma, dates and times as ISO texts;
// formula cells stay empty. Nothing when FreeXL refuses the workbook.
std::optional<SheetCells> freexlFirstSheet(const char* path);

}  // namespace xls
