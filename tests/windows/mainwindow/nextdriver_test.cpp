// The next-driver proposal in the main window: a class driven as proposed
// from the first training to the last run 2, and the blinking run rows.
#include "core/data/mainstate.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

// These PrintTo overloads let gtest print a QString in quotes and a QStringList in brackets when
// an expectation fails, rather than as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

namespace {

// Each start number is the vector's size before the push plus one, so Adler gets 1 and Eck gets 5.
// All five drivers have the first name "Jo".
std::vector<mainfixture::Participant> fiveDrivers() {
    std::vector<mainfixture::Participant> drivers;
    for (const char* name : {"Adler", "Berg", "Carus", "Dorn", "Eck"})
        drivers.push_back({.startnr = static_cast<int>(drivers.size()) + 1, .name = name, .vorname = "Jo"});
    return drivers;
}

// The members are built in declaration order, window before form, so the constructor body can
// already reach the form. It stops Timer2, Timer3 and Timer4 so that their ticks do not change the
// window while a test runs.
class NextDriverWindow : public ::testing::Test {
  protected:
    NextDriverWindow() {
        for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
    }
    // If the window cannot be shown active, ASSERT_TRUE ends the test before it starts.
    void SetUp() override { ASSERT_TRUE(window.showActive()); }

    // The focused widget is looked up again for every character, so if a key moves focus, the
    // remaining characters go to the new widget.
    void type(const QString& text) {
        for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // The run of the participant loaded, as the operator types it.
    void typeRun(const QString& minutes, const QString& seconds) {
        // For example, typeRun("1", "10,00") clicks 1, 1, 0, comma, 0, 0 into Edit2 and then
        // Return. A 0 goes into whichever field has focus after that, and a second Return confirms
        // it.
        ui::setFocus(form.Edit2);
        type(minutes);
        type(seconds);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        type("0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    mainfixture::MainWindow window{fiveDrivers()};
    TForm1& form = window.form();
};

// Only start number 1 is entered by hand. After that, every proposal comes from the window itself
// as each run is typed in.
TEST_F(NextDriverWindow, FiveDriversDrivenAsProposedThroughTrainingRunOneAndRunTwo) {
    form.Panel4Click();
    EXPECT_EQ(form.Edit1->Text(), "");  // nobody has trained: the operator calls the first
    form.Edit1->setText("1");
    form.ergebnII();

    QStringList order;
    // Five drivers times three runs gives 15, so the cap equals the expected count. The loop ends
    // early if the proposal empties.
    for (int run = 0; run < 15 && !form.Edit1->Text().isEmpty(); ++run) {
        order << form.Edit1->Text() + ' ' + pub_lauf;
        // Each run gets its own time: run 0 is typed as 1 and 10,00, and run 14 as 1 and 24,00.
        typeRun("1", QStringLiteral("%1,00").arg(10 + run));
    }
    EXPECT_EQ(order, (QStringList{"1 trg", "2 trg", "1 lf1", "2 lf1", "3 trg", "4 trg", "3 lf1", "4 lf1", "5 trg",
                                  "5 lf1", "1 lf2", "2 lf2", "3 lf2", "4 lf2", "5 lf2"}));
    // After the last run 2 there is no proposal left, and ListBox2 holds no rows.
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_EQ(form.ListBox2->count(), 0);
    // Every stored row must have nonzero values for traing, lauf_1 and lauf_2. The start number is
    // streamed so that a failure names the row.
    for (const auto& [startnr, row] : window.folder().readTeilnehmer()) {
        EXPECT_NE(row.value("traing"), "0.0") << startnr;
        EXPECT_NE(row.value("lauf_1"), "0.0") << startnr;
        EXPECT_NE(row.value("lauf_2"), "0.0") << startnr;
    }
}

// The info screen's run time, its Label8 colour and its Timer2 are set beforehand, so the proposal
// is seen to reset all three.
TEST_F(NextDriverWindow, ProposalEmptiesTheInfoScreenRuns) {
    Form6->Label5->setCaption("01:23,45");
    Form6->Label8->setColor(ui::clWhite);
    Form6->Timer2->start();
    form.Panel4Click();
    EXPECT_EQ(Form6->Label5->Caption(), "");
    EXPECT_EQ(Form6->Label8->Color(), ui::clBtnFace);
    EXPECT_FALSE(Form6->Timer2->isActive());
}

struct BlinkCase {
    bool deviceItemChecked;
    bool timingShown;
    const char* runState;
    int blinking;  // 5, 6 or 7: the row timer running; 0: none
};

// Uses the same fixture and window as above, with one BlinkCase per instance.
class RunBlinkers : public NextDriverWindow, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(RunBlinkers, OnlyTheRowOfTheRunBeingDrivenBlinksWhileTheHeuerCpIsChosen) {
    const BlinkCase c = GetParam();
    form.TAGHEUERCP5201->setChecked(c.deviceItemChecked);
    if (c.timingShown)
        form.zeigeTagHeuerAnzeige();
    else
        form.versteckeTagHeuerAnzeige();
    form.Panel25->setColor(ui::clLime);
    form.Label9->setCaption(c.runState);
    form.starteLaufTimer();
    // At most one of Timer5, Timer6 and Timer7 may run. With blinking 0, all three must be
    // stopped.
    EXPECT_EQ(form.Timer5->isActive(), c.blinking == 5);
    EXPECT_EQ(form.Timer6->isActive(), c.blinking == 6);
    EXPECT_EQ(form.Timer7->isActive(), c.blinking == 7);
    // When nothing blinks, Panel25 keeps its lime only if the device item is checked and the
    // timing display is shown. For example, {true, true, "Fertig!", 0} expects lime, while {false,
    // true, "Lauf 1        ", 0} expects the button face.
    if (!c.blinking) {
        EXPECT_EQ(form.Panel25->Color(), c.deviceItemChecked && c.timingShown ? ui::clLime : ui::clBtnFace);
    }
}

// With both flags set, the three run captions map to timers 5, 6 and 7, and "Fertig!" maps to
// none. If either flag is off, nothing blinks even during run 1. Both a short and a padded "Lauf
// 1" caption are used.
INSTANTIATE_TEST_SUITE_P(
    States, RunBlinkers,
    ::testing::Values(BlinkCase{true, true, "Trainingslauf", 5}, BlinkCase{true, true, "Lauf 1 ", 6},
                      BlinkCase{true, true, "Lauf 2        ", 7}, BlinkCase{true, true, "Fertig!", 0},
                      BlinkCase{false, true, "Lauf 1        ", 0}, BlinkCase{true, false, "Lauf 1        ", 0}));

TEST_F(NextDriverWindow, BlinkTicksAlternateWithTheButtonFace) {
    // Each tick handler is paired with the panel it colours as a pointer to a member function:
    // Timer5 with Panel24, Timer6 with Panel25, Timer7 with Panel26.
    const std::vector<std::pair<void (TForm1::*)(), ui::Panel*>> rows{{&TForm1::Timer5Timer, form.Panel24},
                                                                      {&TForm1::Timer6Timer, form.Panel25},
                                                                      {&TForm1::Timer7Timer, form.Panel26}};
    for (const auto& [tick, panel] : rows) {
        panel->setColor(ui::clBtnFace);
        (form.*tick)();
        EXPECT_EQ(panel->Color(), ui::clLime);
        (form.*tick)();
        EXPECT_EQ(panel->Color(), ui::clBtnFace);
    }
    form.Panel22->setColor(ui::clBtnFace);
    // Timer4 alternates Panel22 between yellow and the button face, in the same way the row timers
    // use lime.
    form.Timer4Timer();
    EXPECT_EQ(form.Panel22->Color(), ui::clYellow);
    form.Timer4Timer();
    EXPECT_EQ(form.Panel22->Color(), ui::clBtnFace);
    // A finished run's red turns to the button face, so the next start is seen.
    form.Panel22->setColor(ui::clRed);
    form.Timer4Timer();
    EXPECT_EQ(form.Panel22->Color(), ui::clBtnFace);
}

}  // namespace
