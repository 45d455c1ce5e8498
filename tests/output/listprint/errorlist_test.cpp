/*
 * Prints the error list of a class with druckeFehlerliste on the recording printer, then checks
 * the recorded texts, rules and page breaks by their coordinates. The ErrorList fixture turns
 * indexes into errorColumns into x positions through columnX. It sorts the recorded lines into
 * horizontal row rules and verticals, so each test can compare the geometry in multiples of line()
 * and unit(). The cases cover a normal class, a full page of 25 rows, the thick rule count running
 * on across pages, and an empty class.
 */
#include "output/listprint/participantsheets.h"
#include "tests/output/listprint/printfixture.h"

namespace {

// Column positions of the error list in character units.
constexpr int errorColumns[] = {0, 1, 7, 10, 33, 58, 78, 98, 118};

class ErrorList : public PrintTest {
  protected:
    // Maps an index 0..8 to an x position. For example, col(5) is columnX(58), which is (58 + 8) *
    // unit().
    int col(int k) const { return columnX(errorColumns[k]); }

    // Horizontal rules across the row grid (columns 0 to 8) on a page; the
    // footer rule ends at the same place but lies at the foot.
    std::vector<print::RecordingPrinter::Line> rowRules(int page) const {
        std::vector<print::RecordingPrinter::Line> found;
        for (const auto& l : printer.lines)
            if (l.page == page && l.from.y() == l.to.y() && l.from.x() == col(0) && l.to.x() == col(8) &&
                l.from.y() != printer.height - 130 - 190)
                found.push_back(l);
        // The rules come back in the order they were drawn, so index 0 is the top rule of the grid
        // and index k is the rule under row k.
        return found;
    }
    // The vertical rule at a column on a page; fails when there is none.
    print::RecordingPrinter::Line vertical(int page, int column) const {
        // Returns the first matching vertical in the order drawn. After ADD_FAILURE the caller
        // gets a default Line, so its later checks fail without crashing.
        for (const auto& l : printer.lines)
            if (l.page == page && l.from.x() == col(column) && l.to.x() == col(column) && l.from.y() != l.to.y())
                return l;
        ADD_FAILURE() << "no vertical at column " << column << " on page " << page;
        return {};
    }
};

TEST_F(ErrorList, PostFieldBoxHeadingsAndOneBoxRowPerParticipant) {
    // classOf(12, 4, 40) gives twelve participants of class 4 with start numbers 40 to 51, so the
    // first number printed is "40".
    enter(classOf(12, 4, 40));
    druckeFehlerliste(query, 4);

    // The job title is empty here ("begin "), unlike the ranking print, which begins
    // "Gesamtwertung".
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin ", "end"}));
    EXPECT_EQ(printer.textsEqualTo("Fehlerliste Klasse: 4").size(), 1u);
    const auto post = printer.firstTextStartingWith("Posten-Nr.:");
    EXPECT_EQ(post.text, "Posten-Nr.:    ______________");
    EXPECT_EQ(post.size, 12);
    EXPECT_EQ(post.x, col(6));
    EXPECT_EQ(post.y, 13 * line());

    // The box headings sit half a unit below the box top at 15 lines. The row grid itself starts
    // one line lower, at 16.
    const int boxTop = 15 * line();
    const char* headings[] = {"    Training", "    Lauf 1", "    Lauf 2"};
    for (int k = 0; k < 3; ++k) {
        const auto heading = printer.firstTextStartingWith(headings[k]);
        EXPECT_EQ(heading.x, col(5 + k));
        EXPECT_EQ(heading.y, boxTop + unit() / 2);
        EXPECT_EQ(heading.size, 6);
    }

    const auto rules = rowRules(1);
    ASSERT_EQ(rules.size(), 13u);  // the row top and one under each row
    EXPECT_EQ(rules[0].from.y(), 16 * line());
    EXPECT_EQ(rules[0].pen, 10);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(rules[std::size_t(k)].from.y(), (16 + 2 * k) * line()) << k;
        // Every fifth row (5, 10) gets the thick pen 10, like the top rule. All other row rules
        // use pen 5.
        EXPECT_EQ(rules[std::size_t(k)].pen, k % 5 == 0 ? 10 : 5) << "rule under row " << k;
    }
    const auto numbers = textsAt(col(1));
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers[0].text, "40");
    // A row's start number sits one line below its top rule: row 1 at 17 lines, row 12 at 17 + 22
    // = 39.
    EXPECT_EQ(numbers[0].y, 17 * line());
    EXPECT_EQ(numbers[11].y, (17 + 22) * line());
    EXPECT_EQ(textsAt(col(3))[0].style, print::bold);

    const int bottom = (16 + 24) * line();
    // The verticals of columns 0 and 2 span only the row grid, from its top rule down to the rule
    // under the last row.
    for (int column : {0, 2}) {
        const auto v = vertical(1, column);
        EXPECT_EQ(v.from.y(), 16 * line());
        EXPECT_EQ(v.to.y(), bottom);
        EXPECT_EQ(v.pen, 5);
    }
    // The run-box verticals start higher, at the box top, so they also enclose the headings.
    for (int column : {5, 6, 7, 8}) {
        const auto v = vertical(1, column);
        EXPECT_EQ(v.from.y(), boxTop);
        EXPECT_EQ(v.to.y(), bottom);
    }
    const auto closing = printer.firstTextStartingWith("am Start:");
    EXPECT_EQ(closing.text, "am Start: 12 Teilnehmer: ");
    // The closing line stands three lines below the last row rule: 40 + 3 = 43 lines.
    EXPECT_EQ(closing.y, (16 + 24 + 3) * line());
}

// Twenty-five rows fill page 1 exactly. Page 2 then holds only the repeated title and post field,
// the grid's top rule and the closing line.
TEST_F(ErrorList, TwentyFiveRowsFillAPageAndTheClosingLineStandsOnTheNext) {
    enter(classOf(25));
    druckeFehlerliste(query, 1);

    EXPECT_EQ(printer.pages, 2);
    for (const auto& number : textsAt(col(1))) EXPECT_EQ(number.page, 1);
    const auto posts = textsStartingWith("Posten-Nr.:");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].text, "Posten-Nr.: ______________");
    EXPECT_EQ(posts[1].page, 2);
    EXPECT_EQ(posts[1].y, 13 * line());
    EXPECT_EQ(printer.textsEqualTo("Fehlerliste Klasse: 1").size(), 2u);
    // The run headings are printed once, on the first page only, even though the list has two
    // pages.
    EXPECT_EQ(printer.textsEqualTo("    Training").size(), 1u);
    const auto rules = rowRules(2);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].from.y(), 16 * line());
    EXPECT_EQ(rules[0].pen, 10);
    const auto closing = printer.firstTextStartingWith("am Start:");
    EXPECT_EQ(closing.text, "am Start: 25 Teilnehmer: ");
    EXPECT_EQ(closing.page, 2);
}

// With 31 rows, rows 26 to 31 go to page 2. The rule under row 25 + k is rules[k], counted from
// the page's top rule at index 0.
TEST_F(ErrorList, TheThickRuleUnderEveryFifthRowRunsOnAcrossPages) {
    enter(classOf(31));
    druckeFehlerliste(query, 1);

    const auto numbers = textsAt(col(1));
    ASSERT_EQ(numbers.size(), 31u);
    EXPECT_EQ(numbers[25].page, 2);
    EXPECT_EQ(numbers[25].y, 17 * line());
    const auto rules = rowRules(2);
    ASSERT_EQ(rules.size(), 7u);
    // The thick rule comes under row 30 (k = 5) because the count runs on from page 1 and does not
    // restart per page.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(rules[std::size_t(k)].pen, k == 5 ? 10 : 5) << "rule under row " << 25 + k;
    // The run boxes' verticals keep the first page's box top.
    EXPECT_EQ(vertical(2, 5).from.y(), 15 * line());
    // The row-grid verticals, by contrast, start at page 2's own top rule at 16 lines.
    EXPECT_EQ(vertical(2, 0).from.y(), 16 * line());
}

TEST_F(ErrorList, AnEmptyClassStillHasItsHeadingsAndCountsZero) {
    // Class 5 has no participants entered, so only the page furniture and a zero count are
    // printed.
    druckeFehlerliste(query, 5);
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(textsStartingWith("Posten-Nr.:").size(), 1u);
    EXPECT_EQ(printer.textsEqualTo("    Lauf 2").size(), 1u);
    EXPECT_TRUE(textsAt(col(1)).empty());
    EXPECT_EQ(printer.firstTextStartingWith("am Start:").text, "am Start: 0 Teilnehmer: ");
}

}  // namespace
