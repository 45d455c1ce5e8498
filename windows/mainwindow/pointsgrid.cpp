#include "windows/mainwindow/pointsgrid.h"

#include "core/data/mainstate.h"

#include <QTableWidget>

namespace cuppoints {

void fillGrid(QTableWidget& grid, const PointsTable& table) {
    grid.clear();
    grid.setRowCount(table.rows);
    grid.setColumnCount(table.columns);
    for (int row = 0; row < table.rows; ++row)
        for (int column = 0; column < table.columns; ++column)
            grid.setItem(row, column, new QTableWidgetItem(table.cell(column, row)));
}

PointsTable tableFromGrid(const QTableWidget& grid) {
    PointsTable table{grid.rowCount(), grid.columnCount(), {}};
    for (int row = 0; row < table.rows; ++row) {
        for (int column = 0; column < table.columns; ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            table.cells.append(item ? item->text() : QString());
        }
    }
    return table;
}

bool ladePunktetabelle(QTableWidget& grid, const QString& path) {
    // Read whole before the grid is touched: a workbook that fails half-way
    // leaves the table of the last import in place.
    const PointsTable table = readPointsWorkbook(path);
    fillGrid(grid, table);
    pub_tabstarter = table.rows - 1;
    return true;
}

}  // namespace cuppoints
