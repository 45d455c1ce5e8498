// The workbook tests/fixtures/mw_punkte.xls was written once with the npm
// package "xlsx" (SheetJS, book type biff8): first sheet "Punkte" A1:K31
// with "Platz" and the starters 1..10 in row 1, the places 1..30 in column
// A, points (n − p + 1) × 2 where p <= n, 2.5 in C3, the text "acht" in E2,
// F4 left empty and 0 in K31; a second sheet "Anderes" of 301 rows that must
// not be read (its size keeps the workbook stream out of the compound file's
// mini stream, as Excel's own files are; FreeXL 1.0.6 refuses SheetJS's
// mini streams).
#include "platform/xls/xlsreader.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture() { return testenv::fixturesDir() + "/mw_punkte.xls"; }

}  // namespace

TEST(XlsReader, ReadsTheFirstSheetFromA1ToItsLastUsedCell) {
    const xls::Sheet sheet = xls::readFirstSheet(fixture());
    EXPECT_EQ(sheet.rows, 31);
    EXPECT_EQ(sheet.columns, 11);
    EXPECT_EQ(sheet.cells.size(), 31 * 11);
}

TEST(XlsReader, GivesEveryCellAsText) {
    const xls::Sheet sheet = xls::readFirstSheet(fixture());
    const struct {
        int row, column;
        const char* text;
    } cases[] = {
        {0, 0, "Platz"}, {0, 1, "1"},    {0, 10, "10"}, {1, 0, "1"}, {30, 0, "30"}, {1, 1, "2"},   {1, 10, "20"},
        {2, 2, "2,5"},   {1, 4, "acht"}, {3, 5, ""},    {2, 1, ""},  {30, 10, "0"}, {10, 10, "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheet.cell(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
}

TEST(XlsReader, ACellOutsideTheSheetIsEmpty) {
    const xls::Sheet sheet = xls::readFirstSheet(fixture());
    for (auto [row, column] : {std::pair{31, 0}, {0, 11}, {-1, 0}, {0, -1}})
        EXPECT_EQ(sheet.cell(row, column), QString()) << row << "," << column;
}

TEST(XlsReader, NumbersTakeTheirShortestCommaText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{25, "25"}, {12.5, "12,5"}, {0.1, "0,1"}, {-3.25, "-3,25"}, {1.0 / 3, "0,333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(xls::numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(XlsReader, AMissingOrBrokenFileIsAnErrorNamingIt) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("fehlt.xls");
    const QString broken = dir.filePath("kaputt.xls");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Platz;1;2;3\r\n1;10;9;8\r\n");
    file.close();
    for (const QString& path : {missing, broken}) {
        try {
            xls::readFirstSheet(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const xls::XlsError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
        }
    }
}
