#pragma once
// The cup points table of the event: the organiser's points workbook and
// its import message.
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace xls {
struct Sheet;
}

namespace cuppoints {

// Column N, row p holds the points of place p when N drivers are scored;
// row 0 and column 0 are the workbook's headings.
struct PointsTable {
    int rows = 0;
    int columns = 0;
    QStringList cells;  // row by row

    // "" outside the table.
    QString cell(int column, int row) const;
};

// The workbook in the event's data folder.
QString workbookPath(const QString& dataFolder);

// A workbook whose sheet is not laid out as a points table; what() is a
// German text saying what was found and what is expected.
class LayoutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether the sheet is laid out as a points table: row 1 holds the numbers
// of starters 1, 2, 3, ... from column B on, column A the places 1, 2, 3,
// ... from row 2 on, each heading in every column and row up to the last
// that holds a value (empty ones a format added after them do no harm).
// Nothing when it is; else the German message for the operator, naming the
// file at path, the first heading that differs and the layout expected.
std::optional<QString> layoutProblem(const xls::Sheet& sheet, const QString& path);

// The first worksheet of the workbook from A1 to its last used cell, once
// its layout is that of a points table (layoutProblem). Throws xls::XlsError with a German message naming the file
// when it cannot be read, LayoutError when it is laid out otherwise.
PointsTable readPointsWorkbook(const QString& path);

// "Tabelle mw_punkte.xls für <n> Starter erfolgreich importiert!"
QString importMessage(int tabstarter);

}  // namespace cuppoints
