#pragma once
// The values of a worksheet's formula cells as the spreadsheet program last
// computed them: a workbook keeps each formula's result beside it, and that
// result is what the cell shows.
#include <QByteArray>
#include <QString>
#include <vector>

namespace xls {

struct FormulaValue {
    int row = 0;
    int column = 0;
    // A number as numberText gives it, a text as it is, TRUE and FALSE as
    // "1" and "0" (as a plain cell of that kind reads), an error by its name
    // ("#DIV/0!").
    QString text;
};

// The formula results of a worksheet, read from the workbook's cell stream
// (Excel 5 to 2003): of the sheet named sheetName, or of the first
// worksheet when no sheet has that name. Empty when the stream holds no
// worksheet.
std::vector<FormulaValue> formulaValues(const QByteArray& workbookStream, const QString& sheetName);

}  // namespace xls
