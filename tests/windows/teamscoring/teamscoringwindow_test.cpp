// The team scoring window over the program's windows: opened from the main
// menu, computing on the event folder, printing on a recording printer.
#include "windows/teamscoring/teamscoringwindow.h"
#include "platform/print/recordingprinter.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QTest>

namespace {

using mainfixture::Participant;

// One finished row in a class and club. zeitgleich is set to gesamt, so both hold the same time.
Participant finisher(int startnr, int klasse, int club, double gesamt) {
    return {.startnr = startnr,
            .klasse = klasse,
            .name = QString("Name%1").arg(startnr),
            .vorname = QString("Vor%1").arg(startnr),
            .clubnummer = club,
            .gesamt = gesamt,
            .zeitgleich = gesamt};
}

class TeamWindow : public ::testing::Test {
  protected:
    // Club 1 has 1, 3 and 5 and club 2 has 2, 4 and 6. Class 1 has three starters, class 2 has
    // two, class 6 has one, and classes 3 to 5 have none.
    TeamWindow()
        : w({finisher(1, 1, 1, 60), finisher(2, 1, 2, 61), finisher(3, 1, 1, 62), finisher(4, 2, 2, 70),
             finisher(5, 2, 1, 71), finisher(6, 6, 2, 50)}) {}

    void open() {
        // Opened through the main menu action, as a user does.
        w.form().Mannschaftswertungerstellen1->trigger();
        ASSERT_TRUE(Form24->isVisible());
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    static QStringList lines(ui::ListBox* box) { return box->Items().all(); }

    mainfixture::MainWindow w;
};

TEST_F(TeamWindow, OpensFromTheMenuWithEmptyListsAndNoPrint) {
    open();
    EXPECT_EQ(Form24->Caption(), "Mannschafts-Wertung");
    EXPECT_TRUE(lines(Form24->ListBox1).isEmpty());
    EXPECT_TRUE(lines(Form24->ListBox2).isEmpty());
    EXPECT_FALSE(Form24->Button2->isEnabled());
    EXPECT_FALSE(Form24->Button3->isVisible());
    // All six class boxes start checked. Only class 6's box can be changed.
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Form24->CheckBoxes[k]->isChecked()) << k + 1;
        EXPECT_EQ(Form24->CheckBoxes[k]->isEnabled(), k == 5) << k + 1;
    }
}

// At its default size the ranking shows each team's points, the last
// column of its line.
TEST_F(TeamWindow, RankingShowsThePointsAtTheDefaultSize) {
    open();
    click(Form24->Button1);
    ui::ListBox& ranking = *Form24->ListBox2;
    ASSERT_FALSE(lines(&ranking).isEmpty());
    // For each tab-separated piece, its start offset plus its text width must fit inside the
    // viewport, so no piece, the points included, is cut off.
    for (const QString& line : lines(&ranking)) {
        const QStringList pieces = line.split('\t');
        const QList<int> starts = ranking.pieceOffsets(line);
        for (int i = 0; i < pieces.size(); ++i) {
            if (pieces[i].isEmpty()) continue;
            EXPECT_LE(starts[i] + ranking.fontMetrics().horizontalAdvance(pieces[i]), ranking.viewport()->width())
                << line.toStdString();
        }
    }
}

TEST_F(TeamWindow, ComputingShowsStatisticsRankingAndClubs) {
    open();
    click(Form24->Button1);
    // One line per class with its starters, a blank separator line, then the total of 6.
    EXPECT_EQ(
        lines(Form24->ListBox1),
        (QStringList{"Klasse 1 \t3 Starter", "Klasse 2 \t2 Starter", "Klasse 3 \t0 Starter", "Klasse 4 \t0 Starter",
                     "Klasse 5 \t0 Starter", "Klasse 6 \t1 Starter", " \t ", "Gesamt \t6 Starter"}));
    // Each team's points are the sum of its members' points: 6 + 4,33 + 1 = 11,33 for MSC 2 and
    // 7,67 + 1 + 1 = 9,67 for MSC 1. Decimals use a comma, and an all-tab line closes each team.
    EXPECT_EQ(lines(Form24->ListBox2), (QStringList{
                                           "1.\tMSC 2\t\t11,33\t\t",
                                           "\tName4 Vor4\t6\t\t",
                                           "\tName2 Vor2\t4,33\t\t",
                                           "\tName6 Vor6\t1\t\t",
                                           "\t\t\t\t",
                                           "2.\tMSC 1\t\t9,67\t\t",
                                           "\tName1 Vor1\t7,67\t\t",
                                           "\tName3 Vor3\t1\t\t",
                                           "\tName5 Vor5\t1\t\t",
                                           "\t\t\t\t",
                                       }));
    // Three drivers are counted for each club.
    EXPECT_EQ(lines(Form24->ListBox3), (QStringList{"MSC 2\t3", "MSC 1\t3"}));
    QStringList numbers = lines(Form24->ListBox4);
    // Sorted because the order of this list is not checked.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    EXPECT_EQ(Form24->ListBox5->Items().count(), 2);
    EXPECT_TRUE(Form24->Button2->isEnabled());
    EXPECT_EQ(Form24->ListBox2->tabStops(), (QList<int>{20, 140, 190, 160}));
}

TEST_F(TeamWindow, WithoutClassSixItsDriversDropOutOfTheTeams) {
    open();
    // Unchecking class 6 removes driver 6 (club 2). MSC 2 drops to 6 + 4,33 = 10,33 with two
    // drivers, while MSC 1 still counts three.
    click(Form24->CheckBox6);
    ASSERT_FALSE(Form24->CheckBox6->isChecked());
    click(Form24->Button1);
    EXPECT_EQ(lines(Form24->ListBox1)[5], "Klasse 6 \tkeine Wertung");
    EXPECT_EQ(lines(Form24->ListBox2).mid(0, 4),
              (QStringList{"1.\tMSC 2\t\t10,33\t\t", "\tName4 Vor4\t6\t\t", "\tName2 Vor2\t4,33\t\t", "\t\t\t\t"}));
    EXPECT_EQ(lines(Form24->ListBox3), (QStringList{"MSC 2\t2", "MSC 1\t3"}));
}

TEST(TeamScoring, WithdrawnAndExcludedDriversEarnNoPoints) {
    // Club 3 has only a driver taken out of the scoring and an excluded one.
    mainfixture::MainWindow w(
        {finisher(1, 1, 1, 60), finisher(2, 1, 2, 61), finisher(3, 1, 3, 9998), finisher(4, 1, 3, 9999.99)});
    w.form().Mannschaftswertungerstellen1->trigger();
    QTest::mouseClick(Form24->Button1, Qt::LeftButton);
    EXPECT_EQ(Form24->ListBox2->Items().all(), (QStringList{"1.\tMSC 1\t\t8,5\t\t", "\tName1 Vor1\t8,5\t\t", "\t\t\t\t",
                                                            "2.\tMSC 2\t\t6\t\t", "\tName2 Vor2\t6\t\t", "\t\t\t\t"}));
}

TEST_F(TeamWindow, ComputingTwiceGivesTheSameRanking) {
    open();
    click(Form24->Button1);
    const QStringList first = lines(Form24->ListBox2);
    // A second run must not add to the first: the same ranking, eight statistics lines and two
    // numbers.
    click(Form24->Button1);
    EXPECT_EQ(lines(Form24->ListBox2), first);
    EXPECT_EQ(lines(Form24->ListBox1).size(), 8);
    EXPECT_EQ(Form24->ListBox4->Items().count(), 2);
}

TEST_F(TeamWindow, ShowingAgainClearsTheListsAndDisablesThePrint) {
    open();
    click(Form24->Button1);
    // Reopening after a hide must start from empty lists with printing disabled, as the menu test
    // expects on a first opening.
    Form24->Hide();
    open();
    EXPECT_TRUE(lines(Form24->ListBox2).isEmpty());
    EXPECT_TRUE(lines(Form24->ListBox3).isEmpty());
    EXPECT_FALSE(Form24->Button2->isEnabled());
}

TEST_F(TeamWindow, EscClosesTheWindow) {
    open();
    QTest::keyClick(Form24->ListBox2, Qt::Key_Escape);
    EXPECT_FALSE(Form24->isVisible());
}

TEST_F(TeamWindow, PrintPrintsTheComputedRankingAndOffersTheFile) {
    print::RecordingPrinter printer;
    // While usePrinter lives, the window prints onto the recording printer, whose steps and texts
    // can then be inspected.
    const print::ScopedPrinter usePrinter(printer);
    open();
    click(Form24->Button1);
    // Queued for the question that follows printing, so the test goes on without a real prompt.
    // That question is the only dialog raised.
    w.dialogs().answerNext(ui::Answer::Cancel);
    click(Form24->Button2);
    EXPECT_TRUE(printer.steps.contains("begin Mannschaftswertung"));
    // The team name is printed once, and the count line reports two teams.
    EXPECT_EQ(printer.textsEqualTo("MSC 2").size(), 1u);
    EXPECT_EQ(printer.textsEqualTo("2 Mannschaften gewertet. ").size(), 1u);
    ASSERT_EQ(w.dialogs().texts().size(), 1);
    EXPECT_TRUE(w.dialogs().texts()[0].startsWith("Wollen Sie zusätzlich eine csv-Datei"));
}

}  // namespace
