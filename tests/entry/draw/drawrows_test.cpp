// The draw without its window: the candidate block, the random order, the
// hand corrections and the check before writing.
#include "entry/draw/drawrows.h"
#include "entry/draw/random.h"

#include <gtest/gtest.h>
#include <QTime>
#include <algorithm>

namespace {

using draw::DrawRow;

// Builds one row per current number. drawn.value(i) gives an empty new number where the drawn list
// is shorter, and the last field is the row's position plus one, as text.
std::vector<DrawRow> rowsWithNumbers(const QStringList& current, const QStringList& drawn) {
    std::vector<DrawRow> rows;
    for (int i = 0; i < current.size(); ++i)
        rows.push_back({current[i], drawn.value(i), "Fahrer", "Club", QString::number(i + 1)});
    return rows;
}

QStringList currentColumn(const std::vector<DrawRow>& rows) {
    QStringList texts;
    for (const DrawRow& r : rows) texts << r.currentNumber;
    return texts;
}

QStringList newColumn(const std::vector<DrawRow>& rows) {
    QStringList texts;
    for (const DrawRow& r : rows) texts << r.newNumber;
    return texts;
}

// Candidates run from first for count numbers and stop before the first one the lookup places in
// another class, which becomes the conflict. With 23 taken only 21 and 22 remain, and 25 lies
// outside 21 to 24, so it causes no conflict.
TEST(DrawCandidates, BlockStopsBeforeANumberOfAnotherClass) {
    struct Case {
        int first, count, takenNumber;
        std::vector<int> numbers;
        int conflict;
    };
    const Case cases[] = {
        {21, 4, 0, {21, 22, 23, 24}, 0},
        {21, 4, 23, {21, 22}, 23},
        {21, 4, 21, {}, 21},
        {21, 4, 25, {21, 22, 23, 24}, 0},  // just beyond the block
        {1, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        const draw::CandidateBlock block =
            draw::bildeNummernliste(c.first, c.count, [&](int n) { return n == c.takenNumber ? 5 : 0; });
        EXPECT_EQ(block.numbers, c.numbers) << c.takenNumber;
        EXPECT_EQ(block.conflictNumber, c.conflict);
        EXPECT_EQ(block.conflictClass, c.conflict ? 5 : 0);
    }
    EXPECT_EQ(draw::conflictText(23, 5), "Startnr. 23 erfasst in Klasse 5");
}

// The order of "Zuteilung" follows the runtime generator exactly, from seed 0
// in a fresh program.
TEST(DrawOrder, GeneratorFromSeedZeroGivesTheKnownOrders) {
    // A fresh generator starts from seed 0 and keeps its state, so a second draw of the same block
    // gives another order.
    draw::RuntimeRandom random;
    const std::vector<int> block{21, 22, 23, 24};
    EXPECT_EQ(draw::drawOrder(block, random), (std::vector<int>{21, 22, 24, 23}));
    EXPECT_EQ(draw::drawOrder(block, random), (std::vector<int>{22, 24, 21, 23}));
}

TEST(DrawOrder, SeedComesFromTheTimeOfDay) {
    draw::RuntimeRandom random;
    random.randomize(QTime(1, 2, 3, 456));
    // The seed is the milliseconds since midnight: ((1 × 60 + 2) × 60 + 3) × 1000 + 456 = 3723456.
    EXPECT_EQ(random.seed(), std::uint32_t(((1 * 60 + 2) * 60 + 3) * 1000 + 456));
}

TEST(DrawOrder, EveryCandidateIsPlacedOnceAndSmallBlocksNotAtAll) {
    draw::RuntimeRandom random;
    random.randomize(QTime(13, 7, 41, 9));
    // Sorting the drawn order must give back all seven candidates, each exactly once. Blocks of
    // one candidate or none give no order at all.
    std::vector<int> order = draw::drawOrder({5, 6, 7, 8, 9, 10, 11}, random);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(draw::drawOrder({5}, random).empty());
    EXPECT_TRUE(draw::drawOrder({}, random).empty());
}

TEST(DrawOrder, AuslosungFillsNewColumnAndZuteilungTheCurrentOne) {
    std::vector<DrawRow> drawn = rowsWithNumbers({"3", "4", "5"}, {});
    // putDrawn fills the new column of the first rows and empties their current one, leaving the
    // third row untouched. putAssigned writes the current column and keeps the new one.
    draw::putDrawn(drawn, {22, 21});
    EXPECT_EQ(currentColumn(drawn), QStringList({"", "", "5"}));
    EXPECT_EQ(newColumn(drawn), QStringList({"22", "21", ""}));
    std::vector<DrawRow> assigned = rowsWithNumbers({"3", "4"}, {"9", ""});
    draw::putAssigned(assigned, {22, 21});
    EXPECT_EQ(currentColumn(assigned), QStringList({"22", "21"}));
    EXPECT_EQ(newColumn(assigned), QStringList({"9", ""}));
}

TEST(DrawCandidates, TakingOneOutKeepsTheBlockLength) {
    struct Case {
        int index;
        std::vector<int> result;
    };
    const Case cases[] = {
        {3, {21, 22, 23, 25}},
        {0, {22, 23, 24, 25}},
        {-1, {21, 22, 23, 24}},
        {4, {21, 22, 23, 24}},
    };
    // Taking out index 3 (24) or index 0 (21) appends 25, the number after the last, so four
    // candidates remain. Indexes outside the block change nothing.
    for (const Case& c : cases) EXPECT_EQ(draw::takeOut({21, 22, 23, 24}, c.index), c.result) << c.index;
}

TEST(DrawDrag, NumbersSwapOrMoveAndColumnZeroTakesOnlyIntoEmptyCells) {
    struct Case {
        int fromRow, fromColumn, toRow, toColumn;
        draw::DropResult result;
        QStringList current, drawn;
    };
    using R = draw::DropResult;
    const Case cases[] = {
        {0, 1, 1, 1, R::Moved, {"", "", "7"}, {"22", "21", ""}},        // swap two new numbers
        {0, 1, 2, 1, R::Moved, {"", "", "7"}, {"", "22", "21"}},        // into an empty new cell
        {0, 1, 0, 0, R::Moved, {"21", "", "7"}, {"", "22", ""}},        // back into an empty current cell
        {0, 1, 2, 0, R::TargetTaken, {"", "", "7"}, {"21", "22", ""}},  // current cell taken
        {0, 1, 1, 2, R::NotANumberCell, {"", "", "7"}, {"21", "22", ""}},
        {0, 3, 1, 1, R::NotANumberCell, {"", "", "7"}, {"21", "22", ""}},
        {0, 1, 5, 1, R::NotANumberCell, {"", "", "7"}, {"21", "22", ""}},
    };
    for (const Case& c : cases) {
        // Column 0 is the current number and column 1 the new one. Row 2 already holds current
        // number 7, which is why a drop there is refused and the rows stay as they were.
        std::vector<DrawRow> rows = rowsWithNumbers({"", "", "7"}, {"21", "22", ""});
        EXPECT_EQ(draw::moveNumber(rows, c.fromRow, c.fromColumn, c.toRow, c.toColumn), c.result);
        EXPECT_EQ(currentColumn(rows), c.current) << c.toRow << "/" << c.toColumn;
        EXPECT_EQ(newColumn(rows), c.drawn) << c.toRow << "/" << c.toColumn;
    }
}

TEST(DrawWrite, RowsWithoutNewNumberKeepTheirCurrentOne) {
    std::vector<DrawRow> rows = rowsWithNumbers({"", "8", ""}, {"21", "", "22"});
    // Row 1 has no new number, so its current 8 moves into the new column, after which every
    // current cell is empty. A row holding neither number makes the check fail.
    EXPECT_TRUE(draw::pruefeAlleZugeteilt(rows));
    EXPECT_EQ(newColumn(rows), QStringList({"21", "8", "22"}));
    EXPECT_EQ(currentColumn(rows), QStringList({"", "", ""}));
    std::vector<DrawRow> emptied = rowsWithNumbers({"", "8"}, {"", ""});
    EXPECT_FALSE(draw::pruefeAlleZugeteilt(emptied));
}

// A shortened block leaves old numbers in place, which may equal drawn ones
// or other classes' numbers; such a set must not be written. A 0 (a number
// cleared by "Startnummern der Klasse löschen") is no start number and
// repeats nothing.
TEST(DrawWrite, RepeatedOrForeignNumbersAreFound) {
    struct Case {
        QStringList drawn;
        std::vector<int> otherClasses;
        QString repeated;
    };
    const Case cases[] = {
        {{"21", "22", "23"}, {1, 2, 30}, ""}, {{"21", "22", "21"}, {}, "21"},
        {{"21", "30", "22"}, {1, 30}, "30"},  {{"0", "0"}, {0, 0}, ""},
        {{"21", "0", "0"}, {0, 21}, "21"},
    };
    for (const Case& c : cases) {
        // The current cells are all empty, so only the new column and the other classes decide. In
        // the last case 21 is reported because the other classes hold 21, while the zeros are
        // skipped.
        const std::vector<DrawRow> rows = rowsWithNumbers(QStringList(c.drawn.size(), ""), c.drawn);
        EXPECT_EQ(draw::duplicateNumber(rows, c.otherClasses), c.repeated);
    }
}

}  // namespace
