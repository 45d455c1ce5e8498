#pragma once
// Reading a workbook's cells in a process of its own: FreeXL may read past
// the data of a damaged workbook, crash on it or never finish, and the cell
// reader (quirl-xlsread) bears that in the program's stead.
#include "platform/xls/sheetcells.h"

#include <QString>
#include <chrono>
#include <optional>

namespace xls {

// The reader beside the program, else the one the build made.
QString cellReaderProgram();

// How long a reading may take before the workbook counts as damaged; the
// largest workbooks take a fraction of it.
constexpr std::chrono::milliseconds cellReaderTimeLimit{10000};

// The first worksheet of the workbook at path as the reader program gives
// it, started without a shell and stopped after timeLimit. Nothing when the
// workbook is damaged: the reader crashed, took too long, refused it or
// answered with anything but whole cells. Throws XlsError naming the file
// and the reader when the reader cannot be started.
std::optional<SheetCells> readCellsApart(const QString& path, const QString& readerProgram = cellReaderProgram(),
                                         std::chrono::milliseconds timeLimit = cellReaderTimeLimit);

}  // namespace xls
