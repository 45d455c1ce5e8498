#pragma once
// The points table as it stands in the main window's hidden grid, which the
// class result print reads it from.

#include "output/cuppoints/pointstable.h"

#include <QString>

class QTableWidget;

namespace cuppoints {

// The grid holds the table and nothing else afterwards.
void fillGrid(QTableWidget& grid, const PointsTable& table);
PointsTable tableFromGrid(const QTableWidget& grid);

// Reads the workbook into the grid and sets pub_tabstarter to the places it
// covers (its rows − 1). True when the table was read; a workbook that
// cannot be read leaves grid and pub_tabstarter as they were and throws.
bool ladePunktetabelle(QTableWidget& grid, const QString& path);

}  // namespace cuppoints
