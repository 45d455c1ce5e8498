/*
 * Table tests for the plain text helpers behind the ranking and sheet rows: the place text, the
 * total with its penalty sum, the started-and-scored count line and the closing line. Each case
 * pairs its inputs with the exact expected string, trailing blanks included.
 */
#include "output/listprint/rankingrows.h"
#include "output/listprint/participantsheets.h"

#include <gtest/gtest.h>

using namespace listprint;

namespace {

struct PlaceCase {
    int row;
    double gesamt;
    const char* text;
};

TEST(RankingRowTexts, PlaceIsTheRowNumberUntilTheTotalIsNotScored) {
    // 899.99 still prints the row number, while 900, 9998 and 9999.99 all print "--.", whatever
    // the row.
    const PlaceCase cases[] = {
        {1, 61.25, "1."}, {10, 899.99, "10."}, {4, 900.0, "--."}, {4, 9998, "--."}, {7, 9999.99, "--."},
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(rankingPlaceText(c.row, c.gesamt), c.text) << c.row << " " << c.gesamt;
}

struct TotalCase {
    double gesamt;
    double straf1;
    double straf2;
    const char* text;
};

TEST(RankingRowTexts, TotalCarriesThePenaltySumOrSaysNotScored) {
    const TotalCase cases[] = {
        {64.35, 0, 0, "1:04,35"},         {64.35, 2, 0, "1:04,35 (2)"},     {64.35, 2, 4, "1:04,35 (6)"},
        {64.35, 2.5, 0, "1:04,35 (2,5)"}, {64.35, 0.5, 0, "1:04,35 (0,5)"}, {899.99, 0, 2, "14:59,99 (2)"},
        {900, 2, 0, "nicht gew"},         {9998, 0, 0, "nicht gew"},        {9999.99, 2, 2, "nicht gew"},
    };
    for (const TotalCase& c : cases) EXPECT_EQ(rankingTotalText(c.gesamt, c.straf1, c.straf2), c.text) << c.gesamt;
}

TEST(RankingRowTexts, CountLineNamesTheScoredOnlyWhenSomeWereNot) {
    // When started equals scored, one phrase covers both. Otherwise both counts are named, even
    // when none were scored.
    EXPECT_EQ(startedAndScoredLine(0, 0), "0 Teilnehmer gestartet und gewertet. ");
    EXPECT_EQ(startedAndScoredLine(12, 12), "12 Teilnehmer gestartet und gewertet. ");
    EXPECT_EQ(startedAndScoredLine(15, 12), "15 Teilnehmer gestartet; davon 12 gewertet. ");
    EXPECT_EQ(startedAndScoredLine(3, 0), "3 Teilnehmer gestartet; davon 0 gewertet. ");
}

TEST(SheetTexts, ClosingLineCountsTheParticipants) {
    EXPECT_EQ(startedLine(0), "am Start: 0 Teilnehmer: ");
    EXPECT_EQ(startedLine(27), "am Start: 27 Teilnehmer: ");
}

}  // namespace
