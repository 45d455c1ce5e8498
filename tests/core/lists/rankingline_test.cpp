// Lines of the overall and ladies' rankings, the interim standings and the
// still-to-drive list.
#include "core/lists/rankingline.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankinglines.h"

#include <gtest/gtest.h>

namespace {

lists::RankingRow rankingRow(double gesamt, double straf1 = 0, double straf2 = 0) {
    return {10, "Meierhofer-Schulze Johannes", "MSC Niederbayern e.V.", 1, gesamt, straf1, straf2};
}

TEST(OverallRanking, HeadingAndLinesByteExact) {
    EXPECT_EQ(lists::overallHeading(), "Pl\tNr\tNAME\tCLUB\tKl.\tZEIT");
    EXPECT_EQ(lists::overallLine(1, rankingRow(80.1)), "1.\t10\tMeierhofer-Schu\tMSC Niederba\t1\t1:20,10");
    EXPECT_EQ(lists::overallLine(2, rankingRow(135.5, 1, 2)), "2.\t10\tMeierhofer-Schu\tMSC Niederba\t1\t2:15,50 (3)");
}

TEST(OverallRanking, CodeRowsKeepTheirPenaltySum) {
    EXPECT_EQ(lists::overallLine(4, rankingRow(9998, 1, 2)), "--.\t10\tMeierhofer-Schu\tMSC Niederba\t1\tn. gew (3)");
    EXPECT_EQ(lists::overallLine(5, rankingRow(9999.99)), "--.\t10\tMeierhofer-Schu\tMSC Niederba\t1\tAusschl.");
    // Withdrawn and excluded ladies hold no number, as in the overall list.
    EXPECT_EQ(lists::ladiesLine(2, rankingRow(9998, 1, 2)), "\t--.\t10\tMeierhofer-Schu\tMSC Niederba\tn. gew (3)");
    EXPECT_EQ(lists::ladiesLine(3, rankingRow(9999.99)), "\t--.\t10\tMeierhofer-Schu\tMSC Niederba\tAusschl.");
}

// The lines kept from one refresh to the next are the lines the functions
// build, whatever changed in between: place, lady number, total, name.
TEST(RankingLines, RefreshAfterRefreshTheLinesTheFunctionsBuild) {
    lists::RankingLines lines;
    lists::RankingRow anna = rankingRow(80.1);
    lists::RankingRow bert = rankingRow(81.2);
    bert.startnr = 11;
    bert.name = "Bert B";
    const auto expectLines = [&](int row, int lady, const lists::RankingRow& r) {
        EXPECT_EQ(lines.overall(row, r), lists::overallLine(row, r)) << row;
        EXPECT_EQ(lines.ladies(lady, r), lists::ladiesLine(lady, r)) << lady;
    };
    expectLines(1, 1, anna);
    expectLines(2, 2, bert);
    expectLines(2, 2, anna);  // one place and lady number down
    expectLines(1, 1, bert);
    bert.gesamt = 9998;  // taken out of the scoring
    bert.straf1 = 2;
    expectLines(1, 1, bert);
    anna.name = "Anna Neu";
    anna.club = "RSC";
    expectLines(2, 1, anna);
    anna.klasse = 3;
    expectLines(2, 1, anna);
}

TEST(LadiesRanking, LineByteExact) {
    EXPECT_EQ(lists::ladiesLine(1, rankingRow(80.1)), "\t1\t10\tMeierhofer-Schu\tMSC Niederba\t1:20,10");
}

TEST(InterimStandings, ShortNamesGetSeventeenBlanks) {
    EXPECT_EQ(lists::interimLine(1, 10, "A a", 40, 1), "1. \t10\tA a" + QString(17, ' ') + "\t\t0:40,00 +1");
    EXPECT_EQ(lists::interimLine(2, 11, "Abcdefghijklmn", 40, 0), "2. \t11\tAbcdefghijklmn\t\t0:40,00");
}

// Lines kept from one refresh to the next are the lines the functions
// build, whatever changed in between: place, name, times, marks.
TEST(KeptLines, InterimLinesRefreshAfterRefresh) {
    lists::KeptLines<std::pair<int, lists::InterimRow>> lines;
    const std::pair<int, lists::InterimRow> refreshes[] = {
        {1, {10, "A a", 40, 1}},
        {2, {11, "Bertram Berg", 41, 0}},
        {2, {10, "A a", 40, 1}},               // one place down
        {2, {10, "A a", 40, 2}},               // penalty corrected
        {2, {10, "A a", 39, 2}},               // time corrected
        {2, {10, "Anna Abcdefghijk", 39, 2}},  // name corrected past the padding
        {1, {11, "Bertram Berg", 41, 0}},
    };
    for (const auto& [row, r] : refreshes) {
        const QString built = lists::interimLine(row, r.startnr, r.name, r.zeit1, r.straf1);
        EXPECT_EQ(lines.line(r.startnr, {row, r}, [&] { return built; }), built) << row << " " << r.startnr;
    }
}

TEST(KeptLines, StillToDriveLinesRefreshAfterRefresh) {
    lists::KeptLines<lists::StillToDriveRow> lines;
    const lists::StillToDriveRow refreshes[] = {
        {12, "Meier Hans", true, 0, 0},    {12, "Meier Hans", true, 31, 0},  // trained
        {12, "Meier Hans", true, 31, 40},                                    // run 1 driven
        {12, "Meier Hans", false, 31, 40},                                   // driver row gone
        {12, "Mayer Hans", true, 31, 40},                                    // name corrected
    };
    for (const lists::StillToDriveRow& r : refreshes)
        EXPECT_EQ(lines.line(r.startnr, r, [&] { return lists::stillToDriveLine(r); }), lists::stillToDriveLine(r))
            << r.name.toStdString();
}

TEST(StillToDrive, MarksAndName) {
    struct Case {
        lists::StillToDriveRow row;
        QString line;
    };
    const Case cases[] = {
        {{12, "Meier Hans", true, 0, 0}, "12\tMeier Hans\t--\t--\t--"},
        {{12, "Meier Hans", true, 31, 0}, "12\tMeier Hans\tx\t--\t--"},
        {{12, "Meier Hans", true, 31, 40}, "12\tMeier Hans\tx\tx\t--"},
        {{3, "Meierhofer-Schulze Jo", true, 0, 0}, "3\tMeierhofer-Schu\t--\t--\t--"},
        {{4, "", false, 0, 0}, "4\t--\t--\t--\t--"},
    };
    for (const Case& c : cases) EXPECT_EQ(lists::stillToDriveLine(c.row), c.line);
}

}  // namespace
