/*
 * Tests the run state logic. nextRun picks the next run from the three stored results,
 * runStateView maps that run to its display label, run code, sort field and list title, and
 * runText and totalText format times in seconds for display.
 */
#include "core/runlogic/runstate.h"

#include <gtest/gtest.h>

namespace {

using runlogic::NextRun;

// The results are read in the order training, run 1, run 2, and the first that is zero decides; so
// {0, 50, 60} is still Training, and only three non-zero results give Finished, even results as
// small as 0.01.
TEST(NextRun, FirstZeroResultDecides) {
    struct Case {
        double traing, lauf1, lauf2;
        NextRun next;
    };
    const Case cases[] = {
        {0, 0, 0, NextRun::Training},          {0, 50, 60, NextRun::Training}, {64.35, 0, 0, NextRun::Run1},
        {64.35, 0, 60, NextRun::Run1},         {64.35, 70, 0, NextRun::Run2},  {64.35, 70, 65.5, NextRun::Finished},
        {0.01, 0.01, 0.01, NextRun::Finished},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runlogic::nextRun(c.traing, c.lauf1, c.lauf2), c.next)
            << c.traing << " " << c.lauf1 << " " << c.lauf2;
}

TEST(RunStateView, EveryRowOfTheRunStateTable) {
    struct Row {
        NextRun run;
        const char* label9;
        const char* runCode;
        const char* sortField;
        const char* listTitle;
    };
    const Row rows[] = {
        {NextRun::Training, "Trainingslauf", "trg", "traing", "Trainingslauf:"},
        {NextRun::Run1, "Lauf 1        ", "lf1", "traing", "Trainingsergebnis:"},
        {NextRun::Run2, "Lauf 2        ", "lf2", "lauf_1", "Zwischenstand nach Lauf 1:"},
        {NextRun::Finished, "Fertig!", "", "gesamt", "vorläufiges Gesamtergebnis:"},
    };
    for (const Row& r : rows) {
        const runlogic::RunStateView view = runlogic::runStateView(r.run);
        EXPECT_EQ(view.label9, QString::fromUtf8(r.label9));
        EXPECT_EQ(view.runCode, QString::fromUtf8(r.runCode));
        EXPECT_EQ(view.sortField, QString::fromUtf8(r.sortField));
        EXPECT_EQ(view.listTitle, QString::fromUtf8(r.listTitle));
    }
    // The labels for runs 1 and 2 are padded with spaces to the same 14 characters.
    EXPECT_EQ(runlogic::runStateView(NextRun::Run1).label9.size(), 14);
    EXPECT_EQ(runlogic::runStateView(NextRun::Run2).label9.size(), 14);
}

// Seconds become m:ss,hh, e.g. 62.35 gives 1:02,35. A positive penalty is added as " +n", while 0
// and -1 add nothing. The total shows the sum of both penalties in brackets (1 + 2 gives (3)), and
// from an hour up an hours field appears: 9998 s = 2 h 46 min 38 s.
TEST(ResultTexts, RunAndTotal) {
    EXPECT_EQ(runlogic::runText(62.35, 2), "1:02,35 +2");
    EXPECT_EQ(runlogic::runText(62.35, 0), "1:02,35");
    EXPECT_EQ(runlogic::runText(40, -1), "0:40,00");
    EXPECT_EQ(runlogic::totalText(135.5, 1, 2), "2:15,50 (3)");
    EXPECT_EQ(runlogic::totalText(135.5, 0, 0), "2:15,50");
    EXPECT_EQ(runlogic::totalText(9998, 1, 2), "2:46:38,00 (3)");
}

}  // namespace
