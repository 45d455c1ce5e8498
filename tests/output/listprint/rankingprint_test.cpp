/*
 * Checks druckeGesamtUndDamenwertung on the recording printer: the overall ranking and the ladies
 * ranking on one page, built from participants with given totals. The RankingPrint fixture reads
 * one column back at a rankingColumns x position. It keeps only texts more than two lines below a
 * list title and above a later marker, so overall() and ladies() separate the two lists on the
 * same page. Further cases cover totals that are not scored, ties, the 30-lady limit, penalties,
 * the home-town variant, an empty day, a failing print and a cancelled dialog.
 */
#include "output/listprint/rankingprint.h"
#include "core/logs/logs.h"
#include "tests/output/listprint/printfixture.h"

namespace {

// Ranking column positions in character units, turned into x positions by col().
constexpr int rankingColumns[] = {0, 6, 12, 18, 36, 60, 71, 83, 94, 106, 116};

class RankingPrint : public PrintTest {
  protected:
    int col(int k) const { return columnX(rankingColumns[k]); }

    static Participant scored(int startnr, double gesamt, double zeitgleich, const QString& sex = "m") {
        Participant p;
        p.startnr = startnr;
        p.klasse = 1 + startnr % 6;
        p.name = QString("Fahrer%1").arg(startnr);
        p.vorname = "Kim";
        p.sex = sex;
        p.zeit1 = p.lauf_1 = gesamt / 2;
        p.zeit2 = p.lauf_2 = gesamt / 2;
        p.gesamt = gesamt;
        p.zeitgleich = zeitgleich;
        return p;
    }

    // The texts of column k below the given list title, in order.
    QStringList column(int k, const QString& below, const QString& above = {}) const {
        // Only texts more than two lines below the title count, which leaves out the title and
        // heading rows. With no end marker, bottom is 1 << 30, far below any page.
        const int top = printer.firstTextStartingWith(below).y;
        const int bottom = above.isEmpty() ? 1 << 30 : printer.firstTextStartingWith(above).y;
        QStringList found;
        for (const auto& t : textsAt(col(k)))
            if (t.y > top + 2 * line() && t.y < bottom) found << t.text;
        return found;
    }
    QStringList overall(int k) const { return column(k, "Gesamtwertung ", "Damenwertung "); }
    QStringList ladies(int k) const { return column(k, "Damenwertung ", "es werden maximal"); }
};

TEST_F(RankingPrint, TheBestTenOfAllClassesAndTheCountOfStartedAndScored) {
    std::vector<Participant> day;
    // Totals fall from 99 to 88, so Fahrer12 with 88 ranks first, printed as 1:28,00.
    for (int n = 1; n <= 12; ++n) day.push_back(scored(n, 100.0 - n, 40));
    for (int n = 13; n <= 15; ++n) {
        // Total 0 counts as started but not scored, which gives "15 … gestartet; davon 12
        // gewertet".
        Participant waiting = scored(n, 0, 0);
        day.push_back(waiting);
    }
    enter(day);

    druckeGesamtUndDamenwertung(query, false);

    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin Gesamtwertung", "end"}));
    EXPECT_EQ(printer.pages, 1);
    const QStringList places = overall(0);
    ASSERT_EQ(places.size(), 11);  // ten rows and the count line
    EXPECT_EQ(places.first(), "1.");
    EXPECT_EQ(places[9], "10.");
    EXPECT_EQ(places.last(), "15 Teilnehmer gestartet; davon 12 gewertet. ");
    EXPECT_EQ(overall(1).first(), "12");  // the smallest total first
    EXPECT_EQ(overall(2).first(), "1");   // its class
    EXPECT_EQ(overall(3).first(), "Fahrer12 Kim");
    EXPECT_EQ(overall(9).first(), "1:28,00");
    const auto count = printer.firstTextStartingWith("15 Teilnehmer");
    EXPECT_EQ(count.style, print::bold);
    // An empty line after the fifth row.
    const auto first = printer.firstTextStartingWith("1.");
    // Rows 1 to 5 are one line apart, but row 6 lies six lines below row 1 instead of five. That
    // extra line is the empty one after the fifth row.
    EXPECT_EQ(printer.firstTextStartingWith("6.").y - first.y, 6 * line());
    EXPECT_EQ(printer.firstTextStartingWith("5.").y - first.y, 4 * line());
    // All participants here are "m", so the ladies list is empty, yet the remark is still printed
    // once.
    EXPECT_TRUE(ladies(0).isEmpty());
    EXPECT_EQ(printer.textsEqualTo("es werden maximal die ersten 30 Teilnehmerinnen gedruckt...").size(), 1u);
}

TEST_F(RankingPrint, ATakenOutTotalUsesARowWithoutPlaceOrTime) {
    // A total of 9998 is listed after the scored rows with place "--." and total "nicht gew". It
    // counts as started, not as scored.
    Participant out = scored(4, 9998, 0);
    enter({scored(1, 64.0, 31), scored(2, 66.0, 32), out, scored(3, 70.0, 34)});
    druckeGesamtUndDamenwertung(query, false);
    EXPECT_EQ(overall(0), (QStringList{"1.", "2.", "3.", "--.", "4 Teilnehmer gestartet; davon 3 gewertet. "}));
    // Column 9 ends with the unscored row, because the count line sits in column 0 only.
    EXPECT_EQ(overall(9).last(), "nicht gew");
}

TEST_F(RankingPrint, EqualTotalsGoByTheBetterRunWithConsecutivePlaces) {
    // Participants 8 and 9 share 64.0. Participant 9 has the smaller zeitgleich (31.0 against
    // 32.5) and comes first; the places stay 1, 2, 3 with none shared.
    enter({scored(8, 64.0, 32.5), scored(9, 64.0, 31.0), scored(7, 65.0, 30.0)});
    druckeGesamtUndDamenwertung(query, false);
    EXPECT_EQ(overall(1), (QStringList{"9", "8", "7"}));
    EXPECT_EQ(overall(0).mid(0, 3), (QStringList{"1.", "2.", "3."}));
}

TEST_F(RankingPrint, ThirtyLadiesAtMostAndTheRemarkAlways) {
    std::vector<Participant> day;
    // Thirty-five ladies with totals 61 to 95, plus a man at 61.5 among them. Only 30 ladies are
    // listed, and the man's number 50 must not appear in the ladies list.
    for (int n = 1; n <= 35; ++n) day.push_back(scored(n, 60.0 + n, 30, "w"));
    day.push_back(scored(50, 61.5, 30, "m"));
    enter(day);
    druckeGesamtUndDamenwertung(query, false);
    const QStringList places = ladies(0);
    ASSERT_EQ(places.size(), 30);
    EXPECT_EQ(places.last(), "30.");
    EXPECT_FALSE(ladies(1).contains("50"));
    EXPECT_EQ(printer.textsEqualTo("Gesamt").size(), 1u);
    const auto remark = printer.firstTextStartingWith("es werden maximal");
    EXPECT_EQ(remark.x, col(3));
    EXPECT_LT(remark.y, int(printer.height));
    EXPECT_EQ(printer.pages, 1);
}

TEST_F(RankingPrint, PenaltiesAndTheTrainingOrTheHomeTown) {
    // Training 40 with penalty 2 prints "0:40,00 +2". Run 2 has no penalty and no suffix. The
    // ladies total shows the run penalty sum 2 + 0 in parentheses, as "1:08,50 (2)".
    Participant penalised = scored(3, 68.5, 33, "w");
    penalised.training = 40.0;
    penalised.straftr = 2;
    penalised.zeit1 = 33.0;
    penalised.straf1 = 2;
    penalised.zeit2 = 33.5;
    penalised.straf2 = 0;
    enter({penalised});
    run("update fahrer set ort = 'Neustadt' where pnmr = 1003");

    druckeGesamtUndDamenwertung(query, false);
    for (const QStringList& list : {overall(6), ladies(6)}) EXPECT_EQ(list.first(), "0:40,00 +2");
    EXPECT_EQ(overall(7).first(), "0:33,00 +2");
    EXPECT_EQ(overall(8).first(), "0:33,50");
    EXPECT_EQ(ladies(9).first(), "1:08,50 (2)");
    // Each of the two lists has its own Training heading.
    EXPECT_EQ(printer.textsEqualTo("Training").size(), 2u);

    // Only the texts are cleared, so the checks after the second print see only that print's
    // texts.
    printer.texts.clear();
    // With true, the Wohnort column takes the place of Training in both lists and shows the home
    // town set above.
    druckeGesamtUndDamenwertung(query, true);
    EXPECT_EQ(printer.textsEqualTo("Wohnort").size(), 2u);
    EXPECT_TRUE(printer.textsEqualTo("Training").empty());
    EXPECT_EQ(overall(6).first(), "Neustadt");
}

TEST_F(RankingPrint, AnEmptyDayCountsZeroStartedAndScored) {
    // With no participants, the overall list holds just the count line, and it uses the short form
    // because started equals scored.
    druckeGesamtUndDamenwertung(query, false);
    EXPECT_EQ(overall(0), (QStringList{"0 Teilnehmer gestartet und gewertet. "}));
}

TEST_F(RankingPrint, AFailureIsLoggedAsError606ShowsNothingAndDropsTheJob) {
    enter({scored(1, 64.0, 31), scored(2, 65.0, 31)});
    // The printer fails on this text while the overall list is being printed. The job ends with
    // "abort", no message box appears, the log gets the 606 entry and the remark is never reached.
    printer.failOnText = "Fahrer2";
    druckeGesamtUndDamenwertung(query, false);
    EXPECT_EQ(printer.steps.last(), "abort");
    EXPECT_TRUE(dialogs.boxes().isEmpty());
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath())
                    .contains("Fehler 606 - Damenwertung oder Gesamtwertung Fehler im Ausdruck"));
    EXPECT_TRUE(printer.textsEqualTo("es werden maximal die ersten 30 Teilnehmerinnen gedruckt...").empty());
}

TEST_F(RankingPrint, ACancelledDialogPrintsNothing) {
    // A refused dialog stops the steps after "dialog", and nothing is printed.
    printer.acceptDialog = false;
    druckeGesamtUndDamenwertung(query, false);
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    EXPECT_TRUE(printer.texts.empty());
}

}  // namespace
