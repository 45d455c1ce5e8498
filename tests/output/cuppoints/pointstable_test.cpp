// Reads tests/fixtures/mw_punkte.xls (see tests/platform/xls for its
// contents): sheet A1:K31, starters 1..10 in row 1, places 1..30 in column A.
#include "core/data/mainstate.h"
#include "core/mainwindow/pointsgrid.h"
#include "output/cuppoints/pointstable.h"
#include "platform/xls/xlsreader.h"
#include "tests/support/testenv.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cuppoints;

namespace {

QString fixture() { return testenv::fixturesDir() + "/mw_punkte.xls"; }

QString gridText(const QTableWidget& grid, int column, int row) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

class PointsImport : public ::testing::Test {
  protected:
    PointsImport() { coredata::resetMainState(); }
    QTableWidget grid;
};

}  // namespace

TEST_F(PointsImport, TheSheetFillsTheGridCellForCell) {
    EXPECT_TRUE(ladePunktetabelle(grid, fixture()));
    EXPECT_EQ(grid.rowCount(), 31);
    EXPECT_EQ(grid.columnCount(), 11);
    EXPECT_EQ(pub_tabstarter, 30);
    EXPECT_EQ(importMessage(pub_tabstarter), "Tabelle mw_punkte.xls für 30 Starter erfolgreich importiert!");
    const struct {
        int column, row;
        const char* text;
    } cases[] = {
        {0, 0, "Platz"}, {10, 0, "10"}, {0, 30, "30"}, {10, 1, "20"}, {2, 2, "2,5"},
        {4, 1, "acht"},  {5, 3, ""},    {1, 2, ""},    {10, 30, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridText(grid, c.column, c.row), QString::fromUtf8(c.text)) << c.column << "," << c.row;
}

TEST_F(PointsImport, GridAndTableCarryTheSameCells) {
    ladePunktetabelle(grid, fixture());
    const PointsTable fromGrid = tableFromGrid(grid);
    const PointsTable read = readPointsWorkbook(fixture());
    EXPECT_EQ(fromGrid.rows, read.rows);
    EXPECT_EQ(fromGrid.columns, read.columns);
    EXPECT_EQ(fromGrid.cells, read.cells);
    EXPECT_EQ(fromGrid.cell(3, 1), "6");
    EXPECT_EQ(fromGrid.cell(11, 1), "");
}

TEST_F(PointsImport, AnUnreadableWorkbookLeavesTheLastTableInPlace) {
    ladePunktetabelle(grid, fixture());
    QTemporaryDir dir;
    EXPECT_THROW(ladePunktetabelle(grid, workbookPath(dir.path())), xls::XlsError);
    EXPECT_EQ(grid.rowCount(), 31);
    EXPECT_EQ(gridText(grid, 10, 1), "20");
    EXPECT_EQ(pub_tabstarter, 30);
}

TEST_F(PointsImport, TheWorkbookLivesInTheDataFolder) {
    EXPECT_EQ(workbookPath("/daten/quirl"), "/daten/quirl/mw_punkte.xls");
}
