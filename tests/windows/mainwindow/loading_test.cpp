// Loading a participant (ergebnII) on the real main window: what both
// screens show and which run comes next.

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "tests/windows/mainwindow/raceday.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

// Each test gets a new main window over the raceday::everyStage() participants. The form reference
// is bound from window, so window must stay declared first: members are built in declaration
// order.
class LoadingTest : public ::testing::Test {
  protected:
    // Puts the start number into Edit1 and calls ergebnII directly, with no key events, so each
    // load takes the same path as an entered start number.
    void load(const QString& startnr) {
        form.Edit1->setText(startnr);
        form.ergebnII();
    }
    mainfixture::MainWindow window{raceday::everyStage()};
    TForm1& form = window.form();
};

TEST_F(LoadingTest, RunStateOfEveryStage) {
    struct Row {
        const char* startnr;
        const char* label9;
        const char* lauf;  // the run code after loading
        const char* sortfeld;
        const char* listtitel;
    };
    // The rows run in order on one window, so each row depends on the ones before it. Loading 4
    // ("Fertig!") leaves pub_lauf at lf2 from loading 3, and loading 5 leaves it at lf1 from the
    // second load of 2.
    const Row rows[] = {
        {"1", "Trainingslauf", "trg", "traing", "Trainingslauf:"},
        {"2", "Lauf 1        ", "lf1", "traing", "Trainingsergebnis:"},
        {"3", "Lauf 2        ", "lf2", "lauf_1", "Zwischenstand nach Lauf 1:"},
        {"4", "Fertig!", "lf2", "gesamt", "vorläufiges Gesamtergebnis:"},  // keeps the run code of 3
        {"2", "Lauf 1        ", "lf1", "traing", "Trainingsergebnis:"},
        {"5", "Fertig!", "lf1", "gesamt", "vorläufiges Gesamtergebnis:"},  // keeps the run code of 2
    };
    for (const Row& r : rows) {
        QTest::keyClick(form.Edit2, Qt::Key_Escape);  // the fields hold a received time again
        // Every row must start from pub_listenzeit 1, because loading a finished participant
        // leaves it at 0.
        ASSERT_EQ(pub_listenzeit, 1);
        load(r.startnr);
        EXPECT_EQ(form.Label9->Caption(), QString::fromUtf8(r.label9)) << r.startnr;
        EXPECT_EQ(pub_lauf, r.lauf) << r.startnr;
        EXPECT_EQ(pub_sortfeld, r.sortfeld) << r.startnr;
        EXPECT_EQ(pub_listtitel, QString::fromUtf8(r.listtitel)) << r.startnr;
        // 0 only when Label9 reads "Fertig!" (start numbers 4 and 5), otherwise 1.
        EXPECT_EQ(pub_listenzeit, form.Label9->Caption() == "Fertig!" ? 0 : 1) << r.startnr;
        // The start number typed as text is kept as an integer, for example "3" becomes 3.
        EXPECT_EQ(pub_startnr, QString(r.startnr).toInt());
    }
}

// Run times carry their "+n" suffix on the main window and on the info screen (Form6). Participant
// 4 adds a second run and a total with "(3)". Participant 5's total is written with hours,
// "2:46:38,00".
TEST_F(LoadingTest, ResultTextsOnBothScreens) {
    load("3");
    EXPECT_EQ(form.Label5->Caption(), "1:02,35 +2");
    EXPECT_EQ(form.Label6->Caption(), "0:40,00 +1");
    EXPECT_EQ(form.Label7->Caption(), "");
    EXPECT_EQ(form.Label10->Caption(), "");
    EXPECT_EQ(Form6->Label4->Caption(), "1:02,35 +2");
    EXPECT_EQ(Form6->Label5->Caption(), "0:40,00 +1");
    EXPECT_EQ(Form6->Label6->Caption(), "");

    load("4");
    EXPECT_EQ(form.Label6->Caption(), "1:09,00 +1");
    EXPECT_EQ(form.Label7->Caption(), "1:03,50 +2");
    EXPECT_EQ(form.Label10->Caption(), "2:15,50 (3)");
    EXPECT_EQ(Form6->Label11->Caption(), "2:15,50 (3)");
    EXPECT_TRUE(form.Label46->isVisibleTo(&form));

    load("5");
    EXPECT_EQ(form.Label10->Caption(), "2:46:38,00 (3)");
    EXPECT_EQ(form.Label9->Caption(), "Fertig!");

    // Loading a participant at the training clears every run and total text left on both screens
    // by the earlier loads.
    load("1");
    for (ui::Label* l : {form.Label5, form.Label6, form.Label7, form.Label10, Form6->Label4, Form6->Label11})
        EXPECT_EQ(l->Caption(), "");
    EXPECT_EQ(form.Label24->Caption(), "");  // the marker loses its text at the training
}

TEST_F(LoadingTest, ShowsTheDriverAndSetsTheMainState) {
    load("2");
    EXPECT_EQ(form.Label1->Caption(), "Jörg Bauer");
    EXPECT_EQ(form.Label4->Caption(), "MSC 1");
    EXPECT_EQ(form.Label8->Caption(), "2");
    EXPECT_EQ(form.Label33->Caption(), "Klasse 1");
    EXPECT_EQ(pub_pnmr, 1002);
    EXPECT_EQ(pub_clnr, 1);
    EXPECT_EQ(pub_klasse, 1);
    EXPECT_EQ(Form6->Label24->Caption(), "0:00");
}

// The start number 99 matches no one, so everything the load of 3 showed stays, including
// pub_lauf.
TEST_F(LoadingTest, UnknownStartNumberChangesNothing) {
    load("3");
    const QString shown = form.Label1->Caption();
    load("99");
    EXPECT_EQ(form.Label1->Caption(), shown);
    EXPECT_EQ(form.Label9->Caption(), "Lauf 2        ");
    EXPECT_EQ(form.Label6->Caption(), "0:40,00 +1");
    EXPECT_EQ(pub_lauf, "lf2");
}

// Label9 is set to "x" so that its return to "Lauf 1        " proves a load really ran with the
// kept pub_startnr 2.
TEST_F(LoadingTest, EmptyStartNumberLoadsThePreviousOneAgain) {
    load("2");
    form.Edit1->setText("");
    form.Label9->setCaption("x");
    form.ergebnII();
    EXPECT_EQ(form.Label9->Caption(), "Lauf 1        ");
    EXPECT_EQ(pub_startnr, 2);
}

// A start number that is not numeric sets pub_startnr to 0 and writes "Fehler: ergebnII_1" to the
// protocol log, but the labels keep what the load of 3 showed.
TEST_F(LoadingTest, NonNumericStartNumberIsLoggedAndLoadsNothing) {
    load("3");
    load("abc");
    EXPECT_EQ(pub_startnr, 0);
    EXPECT_EQ(form.Label9->Caption(), "Lauf 2        ");
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler: ergebnII_1"));
}

// "03" reads as the number 3, and Label8 shows it without the zero.
TEST_F(LoadingTest, StartNumberWithLeadingZeroIsTheSameParticipant) {
    load("03");
    EXPECT_EQ(form.Label8->Caption(), "3");
    EXPECT_EQ(form.Label9->Caption(), "Lauf 2        ");
}

// Form6's Label23 is set on a load only while ListBox5 holds no received time. With "01:23,45"
// waiting, the text "gestartet!" stays.
TEST_F(LoadingTest, StartStatusOnlyWhileNoTimesAreWaiting) {
    load("1");
    EXPECT_EQ(Form6->Label23->Caption(), "am Start zum Trainingslauf");
    load("2");
    EXPECT_EQ(Form6->Label23->Caption(), "am Start zum 1. Wertungslauf");

    form.ListBox5->Items().add("01:23,45");
    Form6->Label23->setCaption("gestartet!");
    load("1");
    EXPECT_EQ(Form6->Label23->Caption(), "gestartet!");
}

// Participant 6 has no driver. The notice panel shows, ListBox1 turns yellow and Edit1 keeps "6"
// selected, so the next number typed replaces it.
TEST_F(LoadingTest, ParticipantWithoutDriverGetsTheNotice) {
    load("6");
    EXPECT_TRUE(form.Panel10->isVisibleTo(&form));
    EXPECT_EQ(form.Label47->Caption(), "Der StartNr. 6 ist kein Name zugeordnet!");
    EXPECT_EQ(form.Label48->Caption(), "Bitte löschen und neu erfassen");
    EXPECT_EQ(form.Label49->Caption(), "6");
    EXPECT_EQ(form.ListBox1->Color(), ui::clYellow);
    EXPECT_EQ(form.Edit1->Text(), "6");
    EXPECT_EQ(form.Edit1->selectedText(), "6");
    EXPECT_EQ(form.Label9->Caption(), "Trainingslauf");  // loading goes on

    load("1");
    EXPECT_EQ(form.Label47->Caption(), "Der StartNr. 6 ist kein Name zugeordnet!");  // until the standings refill
}

}  // namespace
