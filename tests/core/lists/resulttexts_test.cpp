// Result texts of the live lists and the start-number comparison.
#include "core/lists/resulttexts.h"
#include "core/lists/startnumber.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultTexts, PenaltySuffixes) {
    // Seconds are shown as m:ss,cc. A penalty above zero is added as " +n", and a zero penalty
    // adds nothing.
    EXPECT_EQ(lists::trainingText(45.3, 2), "0:45,30 +2");
    EXPECT_EQ(lists::trainingText(45.3, 0), "0:45,30");
    EXPECT_EQ(lists::runText(40, 1), "0:40,00 +1");
    EXPECT_EQ(lists::runText(40, 0), "0:40,00");
    // A class total shows the sum of its two penalties in brackets, 1 + 2 giving "(3)"; with both
    // at zero there is no bracket.
    EXPECT_EQ(lists::classTotalText(135.5, 1, 2), "2:15,50 (3)");
    EXPECT_EQ(lists::classTotalText(80.1, 0, 0), "1:20,10");
}

TEST(ResultTexts, CodeTotalsInClassAndOverallLists) {
    struct Case {
        double gesamt;
        const char* classText;
        const char* overallText;
    };
    // 9980 seconds is still shown as a time, with hours: 2 h 46 min 20 s. At 9998 and 9999.99 the
    // text replaces the time, and only the overall text keeps the bracketed penalty sum.
    const Case cases[] = {
        {9980, "2:46:20,00 (3)", "2:46:20,00 (3)"},  // thresholds are strict
        {9998, "nicht gew", "n. gew (3)"},
        {9999.99, "Ausschluss", "Ausschl. (3)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::classTotalText(c.gesamt, 1, 2), c.classText) << c.gesamt;
        EXPECT_EQ(lists::overallTotalText(c.gesamt, 1, 2), c.overallText) << c.gesamt;
    }
    // With no penalty, the overall code text carries no bracket.
    EXPECT_EQ(lists::overallTotalText(9998, 0, 0), "n. gew");
}

TEST(StartNumber, ComparesAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Start numbers compare by value, so leading zeros and surrounding blanks do not matter. An
    // empty, non-numeric or decimal text matches nothing, not even itself.
    const Case cases[] = {
        {"7", "7", true}, {"07", "7", true},     {" 7 ", "7", true},  {"7", "17", false},
        {"", "", false},  {"abc", "abc", false}, {"7,5", "7", false}, {"", "0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(lists::sameStartNumber(c.a, c.b), c.same) << c.a << " / " << c.b;
    // Blanks around the number are trimmed, but trailing letters leave no value.
    EXPECT_EQ(lists::startNumberValue("  12 "), 12);
    EXPECT_FALSE(lists::startNumberValue("12a"));
}

TEST(StartNumber, LastMatchingLineOfStillToDriveList) {
    const QStringList lines{"3\tA\tx\t--\t--", "7\tB\t--\t--\t--", "12\tC\t--\t--\t--", "7\tD\t--\t--\t--"};
    EXPECT_EQ(lists::lastLineWithStartNumber(lines, "7"), 3);
    EXPECT_EQ(lists::lastLineWithStartNumber(lines, "12"), 2);
    EXPECT_EQ(lists::lastLineWithStartNumber(lines, "99"), 0);
    EXPECT_EQ(lists::lastLineWithStartNumber(lines, ""), 0);
    EXPECT_EQ(lists::lastLineWithStartNumber({}, "7"), 0);
    // Fields read as numbers whatever their writing; none that is no number.
    const QStringList written{"007\tA", "+7\tB", " 7 \tC", "7a\tD", "-7\tE", "\tF", "1234567890\tG"};
    EXPECT_EQ(lists::lastLineWithStartNumber({"3\tX", "007\tA"}, "7"), 1);
    // Among the first four lines, "007", "+7" and " 7 " all match 7 while "7a" does not, so the
    // last match is at 2.
    EXPECT_EQ(lists::lastLineWithStartNumber(written.mid(0, 4), "7"), 2);
    EXPECT_EQ(lists::lastLineWithStartNumber(written, "-7"), 4);
    // A ten-digit field is still read as a number and matched.
    EXPECT_EQ(lists::lastLineWithStartNumber(written, "1234567890"), 6);
    // A searched "+7" matches like 7 does, so within the first three lines the last match is " 7 "
    // at 2.
    EXPECT_EQ(lists::lastLineWithStartNumber(written.mid(0, 3), "+7"), 2);
}

}  // namespace
