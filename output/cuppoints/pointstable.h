#pragma once
// The cup points table of the event: the organiser's points workbook and
// its import message.
#include <QString>
#include <QStringList>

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

// The first worksheet of the workbook from A1 to its last used cell. Throws
// xls::XlsError with a German message naming the file when it cannot be read.
PointsTable readPointsWorkbook(const QString& path);

// "Tabelle mw_punkte.xls für <n> Starter erfolgreich importiert!"
QString importMessage(int tabstarter);

}  // namespace cuppoints
