// Reads tests/fixtures/mw_punkte.xls (see tests/platform/xls for its
// contents): sheet A1:K31, starters 1..10 in row 1, places 1..30 in column A.
#include "output/cuppoints/pointstable.h"
#include "core/data/mainstate.h"
#include "platform/xls/xlsreader.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow/pointsgrid.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace cuppoints;

namespace {

QString fixture() { return testenv::fixturesDir() + "/mw_punkte.xls"; }

// Takes the column before the row, the reverse of QTableWidget::item. A cell without an item reads
// as empty.
QString gridText(const QTableWidget& grid, int column, int row) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

class PointsImport : public ::testing::Test {
  protected:
    // Each test starts from a reset main state, so pub_tabstarter holds no value from an earlier
    // test.
    PointsImport() { coredata::resetMainState(); }
    QTableWidget grid;
};

}  // namespace

// The grid gets every sheet cell, headings included: 31 rows and 11 columns for A1:K31.
TEST_F(PointsImport, TheSheetFillsTheGridCellForCell) {
    EXPECT_TRUE(ladePunktetabelle(grid, fixture()));
    EXPECT_EQ(grid.rowCount(), 31);
    EXPECT_EQ(grid.columnCount(), 11);
    EXPECT_EQ(pub_tabstarter, 30);
    EXPECT_EQ(importMessage(pub_tabstarter), "Tabelle mw_punkte.xls für 30 Starter erfolgreich importiert!");
    // Cells are given as column, row from zero, so {10, 0} is K1, starter 10. Numbers show a
    // decimal comma ("2,5"), a text cell like "acht" stays text, and blank cells read empty.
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
    // Rebuilding the table from the grid must give the same size and cells as reading the workbook
    // directly.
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
    // The temporary folder holds no workbook, so the read throws XlsError, and the grid and
    // pub_tabstarter keep the first import.
    EXPECT_THROW(ladePunktetabelle(grid, workbookPath(dir.path())), xls::XlsError);
    EXPECT_EQ(grid.rowCount(), 31);
    EXPECT_EQ(gridText(grid, 10, 1), "20");
    EXPECT_EQ(pub_tabstarter, 30);
}

// Formula cells carry the values the spreadsheet program computed (see
// tests/platform/xls for the workbook's cells).
TEST_F(PointsImport, ALibreOfficeWorkbookWithFormulaCellsFillsTheGrid) {
    // Formula cells read as the values stored with them: 4 starters over 5 columns, with decimals
    // again shown with a comma.
    EXPECT_TRUE(ladePunktetabelle(grid, testenv::fixturesDir() + "/points_formulas.xls"));
    EXPECT_EQ(pub_tabstarter, 4);
    EXPECT_EQ(grid.columnCount(), 5);
    for (auto [row, text] : {std::pair{1, "25,5"}, {2, "3"}, {3, "1,5"}})
        EXPECT_EQ(gridText(grid, 3, row), QString::fromUtf8(text)) << row;
    EXPECT_EQ(gridText(grid, 2, 0), "2");
    EXPECT_EQ(gridText(grid, 0, 2), "2");
}

// A workbook that is no points table, or no workbook at all, is refused
// before anything is replaced; the message says what was expected.
TEST_F(PointsImport, AWorkbookThatIsNoPointsTableIsRefusedAndTheLastTableStays) {
    ladePunktetabelle(grid, fixture());
    QTemporaryDir dir;
    const QString empty = dir.filePath("mw_punkte.xls");
    // The file is created with no bytes and is closed when the temporary QFile is destroyed.
    QFile(empty).open(QIODevice::WriteOnly);
    const struct {
        QString path;
        const char* words;
    } cases[] = {
        // A title row above "Platz" and "Punkte" in two columns.
        {testenv::fixturesDir() + "/points_wrong_layout.xls",
         "hat nicht den erwarteten Aufbau und wurde nicht übernommen; die bisherige Punktetabelle gilt weiter.\n"
         "Zelle B1 ist leer, erwartet wird dort 1.\nErwartet wird in Zeile 1 ab Spalte B die Zahl der Starter "
         "(1, 2, 3, …), in Spalte A ab Zeile 2 der Platz (1, 2, 3, …)"},
        {empty, "ist leer, keine Excel-97-Arbeitsmappe (.xls)."},
        {testenv::fixturesDir() + "/points_xlsx_renamed.xls", "sondern eine Arbeitsmappe im neueren Format (.xlsx)"},
    };
    // A call that returns normally counts as a failure. Each refusal must carry the expected words
    // and leave the grid and pub_tabstarter as loaded before.
    for (const auto& c : cases) {
        try {
            ladePunktetabelle(grid, c.path);
            ADD_FAILURE() << "accepted: " << c.path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.words))) << e.what();
        }
        EXPECT_EQ(grid.rowCount(), 31);
        EXPECT_EQ(gridText(grid, 10, 1), "20");
        EXPECT_EQ(pub_tabstarter, 30);
    }
}

// The headings are checked cell for cell against the starters and places
// they stand for; the first one that differs is named.
TEST(PointsLayout, TheFirstHeadingThatDiffersIsNamed) {
    // A Sheet is rows, columns and cells in row order. Row 1 from column B must hold 1, 2, 3…, and
    // column A from row 2 the same. A1 is not checked, so both "" and "Platz" pass.
    const auto sheet = [](int rows, int columns, const QStringList& cells) { return xls::Sheet{rows, columns, cells}; };
    const struct {
        xls::Sheet sheet;
        const char* problem;  // nullptr: a points table
    } cases[] = {
        {sheet(3, 3, {"Platz", "1", "2", "1", "10", "12", "2", "", "8"}), nullptr},
        {sheet(2, 2, {"", "1", "1", "5"}), nullptr},
        {sheet(4, 4, {"Platz", "1", "2", "", "1", "10", "12", "", "2", "", "8", "", "", "", "", ""}), nullptr},
        {sheet(3, 3, {"Platz", "1", "3", "1", "10", "12", "2", "", "8"}),
         "Zelle C1 enthält „3“, erwartet wird dort 2."},
        {sheet(3, 2, {"Platz", "1", "1", "10", "3", "8"}), "Zelle A3 enthält „3“, erwartet wird dort 2."},
        {sheet(2, 3, {"Platz", "1", "Stand 2027", "1", "10", ""}),
         "Zelle C1 enthält „Stand 2027“, erwartet wird dort 2."},
        {sheet(2, 2, {"Platz", "1 Starter", "1", "10"}), "Zelle B1 enthält „1 Starter“, erwartet wird dort 1."},
        {sheet(1, 1, {""}), "Zelle B1 ist leer, erwartet wird dort 1."},
        {sheet(1, 2, {"Platz", "1"}), "Zelle A2 ist leer, erwartet wird dort 1."},
        {sheet(28, 2, {}), "Zelle B1 ist leer"},
    };
    // The 4×4 sheet passes with its blank last row and column. The 3×2 sheet's rows are Platz|1,
    // 1|10 and 3|8, so A3 holds 3 where 2 is expected. The 1×1 sheet still names B1, outside the
    // sheet. In the empty 28×2 sheet, B1 is reported before A2.
    for (const auto& c : cases) {
        xls::Sheet s = c.sheet;
        while (s.cells.size() < s.rows * s.columns) s.cells.append(QString());
        const std::optional<QString> problem = layoutProblem(s, "/daten/mw_punkte.xls");
        if (!c.problem) {
            EXPECT_FALSE(problem) << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem) << c.problem;
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.problem))) << problem->toStdString();
        // Every message opens with the path handed to layoutProblem.
        EXPECT_TRUE(problem->startsWith("Die Tabelle /daten/mw_punkte.xls hat nicht den erwarteten Aufbau"));
    }
}

TEST_F(PointsImport, TheWorkbookLivesInTheDataFolder) {
    // The workbook's file name is fixed; only the folder varies.
    EXPECT_EQ(workbookPath("/daten/quirl"), "/daten/quirl/mw_punkte.xls");
}
