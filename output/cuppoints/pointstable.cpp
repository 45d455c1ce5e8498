#include "output/cuppoints/pointstable.h"

#include "platform/xls/xlsreader.h"

namespace cuppoints {

QString PointsTable::cell(int column, int row) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    return cells.at(row * columns + column);
}

QString workbookPath(const QString& dataFolder) { return dataFolder + QStringLiteral("/mw_punkte.xls"); }

PointsTable readPointsWorkbook(const QString& path) {
    const xls::Sheet sheet = xls::readFirstSheet(path);
    return PointsTable{sheet.rows, sheet.columns, sheet.cells};
}

QString importMessage(int tabstarter) {
    return QStringLiteral("Tabelle mw_punkte.xls für ") + QString::number(tabstarter) +
           QStringLiteral(" Starter erfolgreich importiert!");
}

}  // namespace cuppoints
