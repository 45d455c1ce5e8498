/*
 * Checks the page grid the list prints share: the line height, footer rule and banner follow the
 * page height, columns are counted in character units of the list font from an 8-unit margin, and
 * every column table spans 0 to footerRuleEnd.
 */
#include "output/layout/pageparts.h"
#include "tests/output/layout/layoutfixture.h"

using namespace printlayout;

TEST_F(LayoutTest, GridFollowsThePageHeight) {
    struct Case {
        int height;
        int lineHeight;
        int footerRuleY;
        int bannerY;
    };
    // Line height is (height - 130) / 75 truncated, the footer rule is at height - 320 and the
    // banner at height - 190: 7016 gives 6886 / 75 = 91, 6696, 6826; 3508 gives 3378 / 75 = 45,
    // 3188, 3318.
    for (const Case c : {Case{7016, 91, 6696, 6826}, Case{7017, 91, 6697, 6827}, Case{3508, 45, 3188, 3318}}) {
        SCOPED_TRACE(c.height);
        printer.height = c.height;
        // Cleared so lines[0] and texts.back() belong to this case's footer alone.
        printer.lines.clear();
        printer.texts.clear();
        ASSERT_TRUE(startClassResultJob());
        beginListPage(printer);
        EXPECT_EQ(pub_zeilenhoehe, c.lineHeight);
        druckeSeitenfuss(printer);
        ASSERT_EQ(printer.lines.size(), 1u);
        EXPECT_EQ(printer.lines[0].from.y(), c.footerRuleY);
        EXPECT_EQ(printer.lines[0].to.y(), c.footerRuleY);
        EXPECT_EQ(printer.texts.back().y, c.bannerY);
        // Ends the document so the next case's startClassResultJob can begin a new one.
        printer.endDoc();
    }
}

TEST_F(LayoutTest, ColumnsAreCountedInCharacterUnitsFromTheMargin) {
    ASSERT_TRUE(startClassResultJob());
    beginListPage(printer);
    EXPECT_EQ(pub_zeichenbreite, unit());
    EXPECT_EQ(pub_xrand, 8 * unit());
    EXPECT_EQ(pub_ypos, 3 * line());
    // Column starts in units from the margin; columnX adds the 8 margin units, so column 4 is at
    // 47 units.
    const int expected[] = {0, 6, 12, 18, 39, 59, 71, 83, 94, 106};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(columnX(k), (expected[k] + 8) * unit()) << "column " << k;
}

TEST_F(LayoutTest, EveryColumnTableEndsTheFooterRuleAt126Units) {
    // Each table's index 0 is 0 and index 11 is footerRuleEnd, the 126 units where the footer rule
    // ends.
    for (const ColumnTable& table :
         {classResultColumns, starterListColumns, errorListColumns, teamResultColumns, rankingColumns}) {
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[11], footerRuleEnd);
    }
}

TEST_F(LayoutTest, TheCharacterUnitIsTheListFontsAlsoForTheFirstJobAfterStartUp) {
    // The printer still has the font it started with; a unit measured in it
    // would shift every column of page 1 against page 2.
    printer.setFont("System", 12, print::bold);
    ASSERT_TRUE(startClassResultJob());
    startFirstPage(printer, [](print::Printer& p) { druckeSeitenkopf(p, 3); });
    const int firstPageUnit = pub_zeichenbreite;
    breakPage(printer, [](print::Printer& p) { druckeSeitenkopf(p, 3); });
    EXPECT_EQ(firstPageUnit, unit());
    EXPECT_EQ(pub_zeichenbreite, unit());
    for (const auto& rule : printer.lines) {
        // Pen 5 picks out the footer rules; both pages' rules must end at 126 list-font units.
        if (rule.pen == 5) {
            EXPECT_EQ(rule.to.x(), 126 * unit());
        }
    }
}
