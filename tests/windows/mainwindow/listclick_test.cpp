// Reading the start number back out of the lines of the three lists.
#include "windows/mainwindow/listclick.h"

#include <gtest/gtest.h>

namespace {

using listclick::StandingsPick;

// The standings parser yields a place and a start number only when both fields are digits.
// "\t1.\t10\t..." gives place 1 and start number 10. The blank separator row, an empty line, "--."
// code rows, a missing place and a start number that is not digits all give nothing.
TEST(ListClick, StandingsLines) {
    struct Case {
        const char* line;
        std::optional<StandingsPick> pick;
    };
    const Case cases[] = {
        {"\t1.\t10\tMeier Hans        \t0:30,00\t0:40,00 +1\t0:40,10 +2\t1:23,10 (3)\t", StandingsPick{1, 10}},
        {"\t12.\t1234\tA b\t0:30,00\t\t\t\t", StandingsPick{12, 1234}},  // training view
        {"\t3.\t7\tWeiß Jörg\t0:30,00\t0:41,00\t\t\t", StandingsPick{3, 7}},
        {" ", std::nullopt},  // separator after five rows
        {"", std::nullopt},
        {"\t--.\t17\tOut Otto\t0:30,00\t0:41,00\t0:45,00\tnicht gew\t", std::nullopt},
        {"\t--.\t18\tAus Anna\t0:30,00\t0:41,00\t0:45,00\tAusschluss\t", std::nullopt},
        {"\t.\t10\tA\t", std::nullopt},  // no place
        {"\t1.\t\tA\t", std::nullopt},   // no start number
        {"\t1.\tabc\tA\t", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<StandingsPick> pick = listclick::standingsPick(QString::fromUtf8(c.line));
        // Presence is asserted first, so the dereference of c.pick below never reaches an empty
        // optional when the two disagree.
        ASSERT_EQ(pick.has_value(), c.pick.has_value()) << c.line;
        if (!pick) continue;
        EXPECT_EQ(pick->platz, c.pick->platz) << c.line;
        EXPECT_EQ(pick->startnr, c.pick->startnr) << c.line;
    }
}

// A still-to-drive line carries the start number in its first field. Spaces around it are accepted
// (" 7 " gives 7), and an empty first field gives nothing.
TEST(ListClick, StillToDriveLines) {
    struct Case {
        const char* line;
        std::optional<int> startnr;
    };
    const Case cases[] = {
        {"12\tMeier Hans\tx\t--\t--", 12},
        {" 7 \tA b\t--\t--\t--", 7},
        {"\tA b\t--\t--\t--", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(listclick::stillToDrivePick(QString::fromUtf8(c.line)), c.startnr) << c.line;
}

// Ranking lines put the place first and the start number second. Unlike the standings parser, a
// "--." code row still gives its start number (17). The heading line and a name after the place
// give nothing.
TEST(ListClick, OverallAndInterimLines) {
    struct Case {
        const char* line;
        std::optional<int> startnr;
    };
    const Case cases[] = {
        {"1.\t10\tMeier Hans\tMSC 1\t1\t1:20,10", 10},
        {"123.\t4567\tZ\tMSC 1\t3\t1:20,10", 4567},
        {"--.\t17\tOut Otto\tMSC 1\t1\tn. gew (3)", 17},      // a code row still names its participant
        {"1. \t10\tA a                 \t\t0:40,00 +1", 10},  // interim standings after run 1
        {"Pl\tNr\tNAME\tCLUB\tKl.\tZEIT", std::nullopt},      // the heading line
        {"1.\tMeier\tHans", std::nullopt},                    // no digits after the place
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(listclick::rankingPick(QString::fromUtf8(c.line)), c.startnr) << c.line;
}

}  // namespace
