// What the draw reads and writes in table teilnehmer.
#include "entry/draw/drawstore.h"
#include "tests/entry/participant/entrytables.h"

#include <algorithm>

namespace {

using DrawStore = entrytest::EntryTables;

// Class 4 has no entries, so its highest start number is 0. The other classes' numbers come in no
// fixed order and are sorted before comparing.
TEST_F(DrawStore, HighestNumberOfAClassAndNumbersOfOtherClasses) {
    fill(numbered(2, 14, 20));
    fill(numbered(3, 30, 31));
    EXPECT_EQ(draw::highestStartNumber(*query, 2), 20);
    EXPECT_EQ(draw::highestStartNumber(*query, 4), 0);
    EXPECT_EQ(draw::startnummerInAndererKlasse(*query, 30, 2), 3);
    EXPECT_EQ(draw::startnummerInAndererKlasse(*query, 30, 3), 0);  // its own class is no conflict
    EXPECT_EQ(draw::startnummerInAndererKlasse(*query, 25, 2), 0);
    std::vector<int> others = draw::startNumbersOfOtherClasses(*query, 2);
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<int>{30, 31}));
}

TEST_F(DrawStore, NewNumbersAreWrittenByDriverNumber) {
    fill(numbered(2, 14, 15));
    // The new number in each row's second field becomes the start number of the participant whose
    // driver number is in the fifth field. Afterwards no participant holds start number 14.
    draw::speichereAusgelosteNummern(*query, {{"", "41", "F", "C", "1014"}, {"", "40", "F", "C", "1015"}});
    const auto rows = folder->readTeilnehmer();
    EXPECT_EQ(rows.at(41).value("pnmr").toDouble(), 1014);
    EXPECT_EQ(rows.at(40).value("pnmr").toDouble(), 1015);
    EXPECT_EQ(rows.count(14), 0u);
}

TEST_F(DrawStore, RowWithoutANumberStopsTheWriteBeforeAnyRowChanges) {
    fill(numbered(2, 14, 15));
    // The second row lacks a new number. The exception comes before the first row is written, so
    // start number 14 is still there.
    EXPECT_THROW(draw::speichereAusgelosteNummern(*query, {{"", "41", "F", "C", "1014"}, {"", "", "F", "C", "1015"}}),
                 std::invalid_argument);
    EXPECT_EQ(folder->readTeilnehmer().count(14), 1u);
}

}  // namespace
