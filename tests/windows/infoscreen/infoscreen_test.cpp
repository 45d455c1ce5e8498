// The info screen for the spectators: its clock, the blinking run titles,
// its place and size, and its contents kept current while it is hidden.
#include "windows/infoscreen/infoscreen.h"
#include "core/data/mainstate.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <QTimer>

namespace {

using mainfixture::Participant;

TEST(InfoClock, Text) {
    struct Case {
        int minutes, seconds;
        const char* text;
    };
    const Case cases[] = {{0, 0, "0:00"}, {0, 9, "0:09"}, {1, 0, "1:00"}, {12, 59, "12:59"}, {100, 5, "100:05"}};
    // Seconds are padded to two digits, minutes are not, and minutes past 99 are not wrapped: 100
    // and 5 give 100:05.
    for (const Case& c : cases) EXPECT_EQ(infoClockText(c.minutes, c.seconds), c.text);
}

class InfoScreen : public ::testing::Test {
  protected:
    // Training 30 and first run 40 make the second run gesamt - 40, so the runs add up to gesamt;
    // 80.5 gives a second run of 40.5.
    static Participant finished(int startnr, const char* name, double gesamt) {
        Participant p;
        p.startnr = startnr;
        p.name = QString::fromUtf8(name);
        p.vorname = QStringLiteral("Jörg");
        p.training = p.traing = 30;
        p.zeit1 = p.lauf_1 = 40;
        p.zeit2 = p.lauf_2 = gesamt - 40;
        p.gesamt = gesamt;
        p.zeitgleich = 40;
        return p;
    }
    // Adler at 80.5 ranks ahead of Bauer at 81. Form6 is the info screen created with the main
    // window, so info must stay declared after window.
    mainfixture::MainWindow window{{finished(11, "Adler", 80.5), finished(12, "Bauer", 81)}};
    TForm1& form = window.form();
    TForm6& info = *Form6;
};

TEST_F(InfoScreen, CreatedHiddenWithEmptyTextsAndStoppedTimers) {
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.Caption(), "Quirlbahn Infoschirm");
    for (ui::Label* l : {info.Label1, info.Label2, info.Label3, info.Label4, info.Label5, info.Label6, info.Label11,
                         info.Label19, info.Label20, info.Label21, info.Label23})
        EXPECT_EQ(l->Caption(), "");
    EXPECT_EQ(info.Label24->Caption(), "0:00");
    const QStringList headings{"Pl.", "Stnr", "Fahrer", "Training", "Lauf 1", "Lauf 2", "Gesamt"};
    const ui::Label* headingLabels[] = {info.Label12, info.Label13, info.Label14, info.Label15,
                                        info.Label16, info.Label17, info.Label18};
    for (int i = 0; i < headings.size(); ++i) EXPECT_EQ(headingLabels[i]->Caption(), headings[i]);
    for (QTimer* t : {info.Timer1, info.Timer2, info.Timer3, info.Timer4}) {
        EXPECT_FALSE(t->isActive());
        EXPECT_EQ(t->interval(), 1000);
    }
}

TEST_F(InfoScreen, ClockCountsMinutesAndSeconds) {
    // Starting at 0:58, each tick adds one second and carries 60 seconds into a minute: 0:59,
    // 1:00, 1:01.
    info.clockMinutes = 0;
    info.clockSeconds = 58;
    const char* expected[] = {"0:59", "1:00", "1:01"};
    for (const char* text : expected) {
        info.Timer4Timer();
        EXPECT_EQ(info.Label24->Caption(), text);
    }
}

TEST_F(InfoScreen, ClockRunsOnItsTimerWhileHidden) {
    // From 2:59 with a 5 ms interval, the first real tick carries into minute 3. The caption
    // leaves 0:00 and starts with 3: although the screen is never shown.
    info.clockMinutes = 2;
    info.clockSeconds = 59;
    info.Timer4->setInterval(5);
    info.Timer4->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return info.Label24->Caption() != "0:00"; }, 2000));
    info.Timer4->stop();
    EXPECT_EQ(info.Label24->Caption().left(2), "3:");
}

TEST_F(InfoScreen, EachBlinkTimerTogglesItsRunTitle) {
    struct Case {
        void (TForm6::*tick)();
        ui::Label* TForm6::*title;
    };
    // Member pointers pair each blink handler with its run title. From clBtnFace each tick
    // alternates white and button face; a lime title goes straight to white.
    const Case cases[] = {{&TForm6::Timer1Timer, &TForm6::Label7},
                          {&TForm6::Timer2Timer, &TForm6::Label8},
                          {&TForm6::Timer3Timer, &TForm6::Label9}};
    for (const Case& c : cases) {
        ui::Label* title = info.*c.title;
        ASSERT_EQ(title->Color(), ui::clBtnFace);
        const ui::TColor expected[] = {ui::clWhite, ui::clBtnFace, ui::clWhite};
        for (ui::TColor colour : expected) {
            (info.*c.tick)();
            EXPECT_EQ(title->Color(), colour) << title->Caption().toStdString();
        }
        // Any colour but white turns white (the finish line leaves it white).
        title->setColor(ui::clLime);
        (info.*c.tick)();
        EXPECT_EQ(title->Color(), ui::clWhite);
    }
}

TEST_F(InfoScreen, HiddenScreenMirrorsTheStandings) {
    ASSERT_TRUE(window.showActive());
    // Start number 12 selects Bauer. After lb1result sorts by total, the hidden info list copies
    // the main list's items and tab stops with Bauer (index 1) selected. The labels show the class
    // title, 2. Platz and his 81 s as 1:21,00.
    form.Edit1->setText("12");
    pub_klasse = 1;
    pub_sortfeld = "gesamt";
    pub_listtitel = "vorläufiges Gesamtergebnis:";
    form.lb1result("gesamt");
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.ListBox1->Items().all(), form.ListBox1->Items().all());
    EXPECT_EQ(info.ListBox1->tabStops(), (QList<int>{2, 20, 34, 135, 180, 225, 280, 345}));
    EXPECT_EQ(info.ListBox1->ItemIndex(), 1);
    EXPECT_EQ(info.Label22->Caption(), "vorläufiges Gesamtergebnis: Klasse 1");
    EXPECT_EQ(info.Label19->Caption(), "2. Platz");
    EXPECT_EQ(info.Label21->Caption(), "Gesamtzeit: 1:21,00");
}

TEST_F(InfoScreen, ColumnHeadingsStandOverTheirColumns) {
    const QList<int> stops = info.ListBox1->tabStopPixels();
    const ui::Label* headings[] = {info.Label12, info.Label13, info.Label14, info.Label15,
                                   info.Label16, info.Label17, info.Label18};
    // Each heading sits at the list's x plus 2 plus its tab stop in pixels; the widest expected
    // total text must end inside the list.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(headings[i]->x(), info.ListBox1->x() + 2 + stops[i]) << i;
    // The total column and its text fit on the list.
    const int totalWidth = info.ListBox1->fontMetrics().horizontalAdvance("1:23,10 (3)");
    EXPECT_LT(stops[6] + totalWidth, info.ListBox1->width());
}

TEST_F(InfoScreen, SightScreenItemShowsItAtItsPlaceAndKeepsTheEntry) {
    ASSERT_TRUE(window.showActive());
    // N21 starts disabled; calling its handler directly still shows the screen at 1210,1 sized
    // 1280 by 749. Focus then returns to the main form with the start number still selected.
    EXPECT_FALSE(form.N21->isEnabled());
    form.Edit1->setText("11");
    form.N21Click();
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.pos(), QPoint(1210, 1));
    EXPECT_EQ(info.size(), QSize(1280, 749));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.Edit1->hasFocus());
    EXPECT_EQ(form.Edit1->selectedText(), "11");
}

}  // namespace
