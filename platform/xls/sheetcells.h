#pragma once
// The cells of a worksheet as the cell reader (quirl-xlsread) hands them
// from its own process to the program.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace xls {

// The largest worksheet of an Excel 97 workbook.
constexpr int maxSheetRows = 65536;
constexpr int maxSheetColumns = 256;

// A worksheet from A1 to the last cell the reader counts, every cell as
// text, row by row; no rows and no columns when it holds nothing.
struct SheetCells {
    QString name;
    int rows = 0;
    int columns = 0;
    QStringList cells;
};

QByteArray encodeSheetCells(const SheetCells& sheet);

// Nothing unless the bytes are one whole answer of this form, its cells
// filling its rows and columns.
std::optional<SheetCells> decodeSheetCells(const QByteArray& bytes);

}  // namespace xls
