/*
 * Checks the points text for a place p among n rows with a total. punkteFuerPlatz gives two
 * decimals with a comma, and thousandPoints gives whole numbers. tablePoints reads the cell at
 * column n, row p of a cuppoints::PointsTable as a number. pointsText picks one of these rules by
 * variant number. tableWith builds a table whose one filled cell is exactly that (n, p).
 */
#include "output/resultprint/points.h"
#include "output/cuppoints/pointstable.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace resultprint;

namespace {

struct PlaceCase {
    int n;
    int p;
    const char* text;
};

// A table whose cell (column n, row p) is given; everything else is empty.
cuppoints::PointsTable tableWith(int n, int p, const QString& text) {
    // Sizes the table so that (n, p) is its last cell. Cells are row-major at index p*columns+n:
    // for n=4, p=2 there are 5 columns and the cell is index 14.
    cuppoints::PointsTable table{p + 1, n + 1, {}};
    for (int i = 0; i < table.rows * table.columns; ++i) table.cells.append(QString());
    table.cells[p * table.columns + n] = text;
    return table;
}

}  // namespace

// The last place gets 1,00 in each case listed (10,10; 3,3; 1,1). Two decimals are always shown,
// as in "10,00".
TEST(PointsPerPlace, DefaultFormulaWithTwoDecimalsAndTheComma) {
    const PlaceCase cases[] = {
        {10, 1, "10,00"},
        {10, 2, "9,00"},
        {10, 10, "1,00"},
        {3, 1, "7,67"},
        {3, 2, "4,33"},
        {3, 3, "1,00"},
        {1, 1, "1,00"},
        {7, 1, "9,57"},
        {6, 5, "2,67"},
        {100, 1, "10,90"},
        // Exact halves round up, also where the binary value lies just below.
        {16, 15, "1,63"},
        {400, 391, "1,23"},
        {80, 79, "1,13"},
    };
    for (const auto& c : cases) EXPECT_EQ(punkteFuerPlatz(c.n, c.p), QString::fromLatin1(c.text)) << c.n << "," << c.p;
}

// Results are whole numbers with no decimals. The last of 10 gets 50, and a lone starter gets 500.
TEST(PointsPerPlace, ThousandPointFormulaRoundsHalvesToEven) {
    const PlaceCase cases[] = {
        {10, 1, "950"}, {10, 10, "50"}, {8, 8, "62"}, {8, 1, "938"}, {8, 4, "562"}, {1, 1, "500"}, {3, 2, "500"},
    };
    for (const auto& c : cases) EXPECT_EQ(thousandPoints(c.n, c.p), QString::fromLatin1(c.text)) << c.n << "," << c.p;
}

// n=0 means no row has a total, so both formulas reject it with std::invalid_argument.
TEST(PointsPerPlace, NoRowsWithATotalIsNoPlace) {
    EXPECT_THROW(punkteFuerPlatz(0, 1), std::invalid_argument);
    EXPECT_THROW(thousandPoints(0, 1), std::invalid_argument);
}

// A cell is read as a number with a decimal comma. Surrounding blanks and leading zeros are
// dropped, and trailing decimal zeros are cut ("12,50" gives "12,5"). An empty cell, a word or a
// dot separator gives no number.
TEST(PointsPerPlace, TableCellsAreReadAsNumbers) {
    const struct {
        const char* cell;
        const char* text;  // nullptr: no number
    } cases[] = {
        {"25", "25"}, {"12,5", "12,5"}, {"12,50", "12,5"}, {" 8 ", "8"},
        {"007", "7"}, {"", nullptr},    {"acht", nullptr}, {"12.5", nullptr},
    };
    for (const auto& c : cases) {
        const auto points = tablePoints(tableWith(4, 2, QString::fromUtf8(c.cell)), 4, 2);
        if (c.text)
            EXPECT_EQ(points, std::optional<QString>(QString::fromLatin1(c.text))) << c.cell;
        else
            EXPECT_EQ(points, std::nullopt) << c.cell;
    }
}

// The table has 5 columns and 3 rows. (5,2) and (4,3) lie past its edges, (0,0) is inside but
// empty, and -1 is negative, so each gives no points.
TEST(PointsPerPlace, APlaceOutsideTheTableHasNoPoints) {
    const cuppoints::PointsTable table = tableWith(4, 2, "20");
    for (auto [n, p] : {std::pair{5, 2}, {4, 3}, {0, 0}, {-1, 2}})
        EXPECT_EQ(tablePoints(table, n, p), std::nullopt) << n << "," << p;
}

// Variants 0 and 5 give an optional holding an empty string, not std::nullopt. EXPECT_EQ
// distinguishes the two.
TEST(PointsPerPlace, TheVariantChoosesTheRule) {
    const cuppoints::PointsTable table = tableWith(10, 1, "30");
    const struct {
        int variant;
        std::optional<QString> text;
    } cases[] = {
        {defaultVariant, QString("10,00")},
        {thousandVariant, QString("950")},
        {tableVariant, QString("30")},
        {0, QString()},
        {5, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(pointsText(c.variant, 10, 1, table), c.text) << c.variant;
}
