#pragma once
// Reading the cells of an Excel workbook (.xls, BIFF up to 8) without the
// spreadsheet program: the first worksheet as a rectangle of texts.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace xls {

// Every failure of the reader; what() is a German text for the operator
// that names the file.
class XlsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A worksheet from A1 to its last used cell, every cell as text.
struct Sheet {
    int rows = 0;
    int columns = 0;
    QStringList cells;  // row by row

    // Row and column count from 0; "" outside the sheet.
    QString cell(int row, int column) const;
};

// The first worksheet of the workbook, from A1 to its last used cell; an
// empty sheet is one empty cell, as A1 is then the last cell. Numbers
// become their shortest text with the decimal comma ("25", "12,5"), texts
// stay as they are, dates and times become ISO texts ("2027-06-12"), empty
// cells "". A formula cell holds the result the spreadsheet program last
// computed, as a plain cell of that kind would. Throws XlsError when the
// file is missing, empty, of another kind (an .xlsx among them) or damaged,
// or when the cell reader (cellprocess.h) cannot be started.
Sheet readFirstSheet(const QString& path);

// The shortest text of a number with the decimal comma, at most 15
// significant digits.
QString numberText(double value);

}  // namespace xls
