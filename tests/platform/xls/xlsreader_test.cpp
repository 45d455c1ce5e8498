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

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// tests/fixtures/points_formulas.xls was made once with LibreOffice Calc 7.4
// (format "Excel 97-2003"), which keeps its cell stream in the compound
// file's mini stream: A1 the text "Platz", B1 1, C1 =B1+1, D1 3, E1 4; A2 1,
// A3 =A2+1, A4 3, A5 4; B2 1, C2 15, D2 =20+5.5, E2 30; C3 10, D3 =B2*3,
// E3 =LOWER("ZWÖLF €"); D4 1.5, E4 =1/0; E5 =1>0; the other cells empty.
// points_formulas_4096.xls holds the same cell stream in a compound file of
// 4096-byte sectors (made with tests/fixtures/make_4096_sector_workbook.py).
TEST(XlsReader, ReadsALibreOfficeWorkbookWithNumberTextAndFormulaCells) {
    for (const char* file : {"points_formulas.xls", "points_formulas_4096.xls"}) {
        SCOPED_TRACE(file);
        const xls::Sheet sheet = xls::readFirstSheet(testenv::fixturesDir() + "/" + file);
        EXPECT_EQ(sheet.rows, 5);
        EXPECT_EQ(sheet.columns, 5);
        const struct {
            int row, column;
            const char* text;
        } cases[] = {
            {0, 0, "Platz"},   {0, 1, "1"},       {0, 2, "2"}, {2, 0, "2"}, {1, 3, "25,5"}, {2, 3, "3"}, {3, 3, "1,5"},
            {2, 4, "zwölf €"}, {3, 4, "#DIV/0!"}, {4, 4, "1"}, {1, 1, "1"}, {2, 1, ""},     {4, 3, ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(sheet.cell(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    }
}

// What a file is when it is not an Excel 97 workbook is said in words, never
// as a reader's code.
TEST(XlsReader, FilesOfOtherKindsAreToldInWords) {
    QTemporaryDir dir;
    const auto fileWith = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    QFile xlsx(testenv::fixturesDir() + "/points_xlsx_renamed.xls");  // LibreOffice's .xlsx, renamed
    ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
    QFile good(testenv::fixturesDir() + "/points_formulas.xls");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray workbook = good.readAll();
    const struct {
        QString path;
        const char* words;
    } cases[] = {
        {fileWith("leer.xls", {}), "ist leer, keine Excel-97-Arbeitsmappe (.xls)"},
        {fileWith("neu.xls", xlsx.readAll()),
         "keine Excel-97-Arbeitsmappe (.xls), sondern eine Arbeitsmappe im "
         "neueren Format (.xlsx)"},
        {fileWith("text.xls", "Platz;1;2\r\n"), "ist keine Excel-97-Arbeitsmappe (.xls)."},
        {fileWith("halb.xls", workbook.left(1536)), "ist beschädigt und kann nicht gelesen werden."},
        {QDir(dir.path()).mkdir("ordner.xls") ? dir.filePath("ordner.xls") : QString(),
         "kann nicht gelesen werden: Ist ein Ordner"},
    };
    for (const auto& c : cases) {
        try {
            xls::readFirstSheet(c.path);
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const xls::XlsError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(c.path)) << e.what();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.words))) << e.what();
            EXPECT_FALSE(text.contains("Fehler")) << e.what();
        }
    }
}
