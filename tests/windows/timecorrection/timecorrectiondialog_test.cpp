// The time correction dialog over the main window and a small race day,
// worked with real keys and mouse clicks.

#include "windows/timecorrection/timecorrectiondialog.h"

#include "core/data/mainstate.h"
#include "tests/support/mainfixture.h"
#include "tests/windows/mainwindow/shownparticipant.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

using mainfixture::Participant;

// 1 finished (run 1 70, run 2 65,50 + 2), 2 after run 1 (70).
std::vector<Participant> raceDay() {
    // Run 1 is 70 and run 2 is 65.5 plus penalty 2, so lauf_2 is 67.5 and gesamt is 70 + 67.5 =
    // 137.5. zeitgleich is 67.5, the better of the two runs.
    Participant finished{.startnr = 1, .name = "Berg", .vorname = "Anna"};
    finished.training = finished.traing = 50;
    finished.zeit1 = finished.lauf_1 = 70;
    finished.zeit2 = 65.5;
    finished.straf2 = 2;
    finished.lauf_2 = 67.5;
    finished.gesamt = 137.5;
    finished.zeitgleich = 67.5;
    Participant afterRun1{.startnr = 2, .name = "Dorn", .vorname = "Ben"};
    afterRun1.training = afterRun1.traing = 50;
    afterRun1.zeit1 = afterRun1.lauf_1 = 70;
    return {finished, afterRun1};
}

class CorrectionDialogTest : public ::testing::Test {
  protected:
    // Labels 5, 6 and 7 show training, run 1 and run 2. The dialog takes its shown time from them,
    // so they are set to the day's values.
    void SetUp() override {
        ASSERT_TRUE(main.showActive());
        form().Label5->setCaption("0:50,00");
        form().Label6->setCaption("1:10,00");
        form().Label7->setCaption("1:05,50 +2");
    }
    TForm1& form() { return main.form(); }
    // Opens the dialog through a correction entry of the main window, which
    // is the active window then (as a window manager makes it when the
    // dialog closes).
    void open(QAction* entry, int startnr = 1) {
        // The main window is made active again before each opening, since a test may open the
        // dialog several times.
        ASSERT_TRUE(main.showActive());
        scoringtest::showParticipant(form(), startnr, startnr == 1 ? "Anna Berg" : "Ben Dorn");
        entry->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form9));
        // Opening puts focus in the minutes field; the tests type from there.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == Form9->Edit2; }));
    }
    // Selecting everything first makes the typed text replace the field's content.
    static void typeInto(ui::Edit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Fills minutes, seconds and penalty one after another; moving focus between them is what
    // normalises each field.
    void enter(const QString& minutes, const QString& seconds, const QString& penalty) {
        typeInto(Form9->Edit2, minutes);
        typeInto(Form9->Edit3, seconds);
        typeInto(Form9->Edit4, penalty);
    }
    // Button1 ("Ausführen") stores the correction.
    static void execute() { QTest::mouseClick(Form9->Button1, Qt::LeftButton); }
    mainfixture::DbfRow row(int startnr) { return main.folder().readTeilnehmer().at(startnr); }
    static double value(const mainfixture::DbfRow& row, const char* field) { return row.value(field).toDouble(); }

    mainfixture::MainWindow main{raceDay()};
};

struct OpenCase {
    const char* entry;
    const char* caption;
    const char* shown;
    const char* minutes;
    const char* seconds;
    const char* penalty;
};

TEST_F(CorrectionDialogTest, EachEntryShowsItsRunSplitIntoTheFields) {
    // Each menu entry opens the dialog on its run. "1:05,50 +2" is split into minutes 1, seconds
    // 05,50 and penalty 2.
    const OpenCase cases[] = {
        {"KorrekturTraining1", "Training", "0:50,00", "0", "50,00", "0"},
        {"Korrekt1", "Lauf 1", "1:10,00", "1", "10,00", "0"},
        {"KorrekturLauf11", "Lauf 2", "1:05,50 +2", "1", "05,50", "2"},
    };
    const std::map<QString, QAction*> entries = {{"KorrekturTraining1", form().KorrekturTraining1},
                                                 {"Korrekt1", form().Korrekt1},
                                                 {"KorrekturLauf11", form().KorrekturLauf11}};
    const std::map<QString, ui::Label*> timeLabels = {
        {"Training", form().Label5}, {"Lauf 1", form().Label6}, {"Lauf 2", form().Label7}};
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // Closed and uncoloured first, so each case checks that its own opening marks only its
        // run's label red.
        Form9->Close();
        for (ui::Label* l : {form().Label5, form().Label6, form().Label7}) l->setColor(ui::clBtnFace);
        open(entries.at(c.entry));
        EXPECT_EQ(Form9->Caption(), QStringLiteral("Korrektur ") + c.caption);
        EXPECT_EQ(Form9->Label2->Caption(), QString(c.caption) + " wird berichtigt auf:");
        EXPECT_EQ(Form9->Label3->Caption(), c.shown);
        EXPECT_EQ(Form9->Label4->Caption(), "Anna Berg");
        EXPECT_EQ(Form9->Label5->Caption(), "MSC 1");
        EXPECT_EQ(Form9->Label6->Caption(), "Startnr. 1");
        EXPECT_EQ(Form9->Edit2->Text(), c.minutes);
        EXPECT_EQ(Form9->Edit3->Text(), c.seconds);
        EXPECT_EQ(Form9->Edit4->Text(), c.penalty);
        for (const auto& [caption, label] : timeLabels)
            EXPECT_EQ(label->Color(), caption == c.caption ? ui::clRed : ui::clBtnFace) << caption.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), Form9->Edit2);
        // The minutes start selected, so typing replaces them.
        EXPECT_EQ(Form9->Edit2->selectedText(), c.minutes);
    }
}

TEST_F(CorrectionDialogTest, CorrectingRun1WithRun2RecomputesTheTotals) {
    open(form().Korrekt1);
    // Run 1 becomes 1:00,00 plus 2: zeit1 60 and lauf_1 62.
    enter("1", "00,00", "2");
    execute();
    const auto r = row(1);
    EXPECT_DOUBLE_EQ(value(r, "zeit1"), 60);
    EXPECT_DOUBLE_EQ(value(r, "straf1"), 2);
    EXPECT_DOUBLE_EQ(value(r, "lauf_1"), 62);
    // gesamt is 62 + 67.5 = 129.5 and geszeit is 60 + 65.5 = 125.5 without penalties. zeitgleich
    // is 62, the smaller of 62 and 67.5, as 67.5 was of 70 and 67.5 before.
    EXPECT_DOUBLE_EQ(value(r, "gesamt"), 129.5);
    EXPECT_DOUBLE_EQ(value(r, "geszeit"), 125.5);
    EXPECT_DOUBLE_EQ(value(r, "zeitgleich"), 62);
    EXPECT_FALSE(Form9->isVisible());
    // The button stays disabled after storing until something is typed again;
    // TypingEnablesTheButtonAgain shows this.
    EXPECT_FALSE(Form9->Button1->isEnabled());
}

TEST_F(CorrectionDialogTest, CorrectingRun1WithoutRun2ChangesOnlyRun1) {
    open(form().Korrekt1, 2);
    // 60 + 2,35 gives 62.35. Without run 2 both totals stay 0.
    enter("1", "02,35", "0");
    execute();
    const auto r = row(2);
    EXPECT_DOUBLE_EQ(value(r, "lauf_1"), 62.35);
    EXPECT_DOUBLE_EQ(value(r, "gesamt"), 0);
    EXPECT_DOUBLE_EQ(value(r, "geszeit"), 0);
}

TEST_F(CorrectionDialogTest, Run1CorrectedToZeroWhileRun2ExistsPutsHimBackOnTheList) {
    open(form().Korrekt1);
    // Run 2 is kept, but the total is cleared because run 1 no longer counts.
    enter("0", "00,00", "0");
    execute();
    const auto r = row(1);
    EXPECT_DOUBLE_EQ(value(r, "lauf_1"), 0);
    EXPECT_DOUBLE_EQ(value(r, "lauf_2"), 67.5);
    EXPECT_DOUBLE_EQ(value(r, "gesamt"), 0);
}

TEST_F(CorrectionDialogTest, Run2CorrectedToZeroClearsTheTotal) {
    open(form().KorrekturLauf11);
    enter("0", "00,00", "0");
    execute();
    const auto r = row(1);
    EXPECT_DOUBLE_EQ(value(r, "lauf_2"), 0);
    EXPECT_DOUBLE_EQ(value(r, "gesamt"), 0);
    // The total is cleared, and geszeit is left at run 1's 70.
    EXPECT_DOUBLE_EQ(value(r, "geszeit"), 70);
}

TEST_F(CorrectionDialogTest, TrainingCorrectedKeepsTheRunCodeOfTheEntry) {
    open(form().KorrekturTraining1);
    // The seconds "2,35" count as 2.35. training holds 62.35, traing adds the penalty to 64.35,
    // and run 1 is untouched.
    enter("1", "2,35", "2");
    execute();
    const auto r = row(1);
    EXPECT_DOUBLE_EQ(value(r, "training"), 62.35);
    EXPECT_DOUBLE_EQ(value(r, "traing"), 64.35);
    EXPECT_DOUBLE_EQ(value(r, "lauf_1"), 70);
    // The run code stays "trg", the code of the training entry.
    EXPECT_EQ(pub_lauf, "trg");
}

// Loading another participant while the dialog is open sets a new run code;
// the dialog still corrects the run it shows.
TEST_F(CorrectionDialogTest, TheRunShownIsTheRunCorrected) {
    open(form().KorrekturTraining1);
    // The run code is changed after opening, as loading another participant would, yet training is
    // still what gets corrected.
    pub_lauf = "lf1";
    enter("0", "55,00", "0");
    execute();
    const auto r = row(1);
    EXPECT_DOUBLE_EQ(value(r, "traing"), 55);
    EXPECT_DOUBLE_EQ(value(r, "lauf_1"), 70);
}

TEST_F(CorrectionDialogTest, NoParticipantShownStoresNothingAndCloses) {
    open(form().Korrekt1);
    // An empty Label8 means no participant is shown, so nothing is written and the dialog closes.
    form().Label8->setCaption(QString());
    const auto before = main.folder().readTeilnehmer();
    enter("0", "30,00", "0");
    execute();
    EXPECT_EQ(main.folder().readTeilnehmer(), before);
    EXPECT_FALSE(Form9->isVisible());
}

// Refused seconds ("Fehler!") are never stored by "Ausführen"; once
// corrected, they are.
TEST_F(CorrectionDialogTest, RefusedSecondsAreNotStoredUntilCorrected) {
    // A long digit string and doubled or repeated commas are refused. Each is checked with a fresh
    // opening on participant 2.
    for (const char* refused : {"12345", "1,,2", "1,2,3"}) {
        open(form().Korrekt1, 2);
        main.dialogs().clear();
        const auto before = main.folder().readTeilnehmer();
        enter("1", refused, "0");
        execute();
        EXPECT_EQ(Form9->Label3->Caption(), "Fehler!") << refused;
        EXPECT_EQ(main.folder().readTeilnehmer(), before) << refused;
        EXPECT_TRUE(Form9->isVisible()) << refused;
        // Focus goes back to the seconds so they can be corrected, and no message dialog is
        // raised.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == Form9->Edit3; })) << refused;
        EXPECT_TRUE(main.dialogs().texts().isEmpty()) << refused << main.dialogs().texts().join('|').toStdString();

        typeInto(Form9->Edit3, "12,5");
        execute();
        EXPECT_TRUE(QTest::qWaitFor([] { return !Form9->isVisible(); })) << refused;
        EXPECT_TRUE(main.dialogs().texts().isEmpty()) << main.dialogs().texts().join('|').toStdString();
        // Once corrected to 12,5 the value is stored: 60 + 12.5 = 72.5.
        EXPECT_DOUBLE_EQ(value(row(2), "zeit1"), 72.5) << refused;
    }
}

TEST_F(CorrectionDialogTest, RefusedCharactersAreNamedAndNotTyped) {
    open(form().Korrekt1);
    // The 'a' is refused and named but not typed. "1," is kept and normalised once focus leaves
    // the field.
    typeInto(Form9->Edit3, "1a,");
    // A comma is refused in the penalty field, which keeps its 0.
    typeInto(Form9->Edit4, ",");
    typeInto(Form9->Edit2, "5");
    EXPECT_EQ(Form9->Edit3->Text(), "01,00");  // "1," brought into form on leaving
    EXPECT_EQ(Form9->Edit4->Text(), "0");
    EXPECT_EQ(Form9->Edit2->Text(), "5");
    EXPECT_EQ(
        main.dialogs().texts(),
        QStringList(
            {QStringLiteral(
                 "a ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist..."),
             QStringLiteral(
                 ", ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist...")}));
}

TEST_F(CorrectionDialogTest, LeavingTheFieldsFillsAndNormalises) {
    open(form().Korrekt1);
    typeInto(Form9->Edit2, "");
    QTest::keyClick(Form9->Edit2, Qt::Key_Backspace);
    // Return moves forward to the next field and fills an empty minutes field with 0.
    QTest::keyClick(Form9->Edit2, Qt::Key_Return);
    EXPECT_EQ(Form9->Edit2->Text(), "0");
    ASSERT_EQ(QApplication::focusWidget(), Form9->Edit3);
    Form9->Edit3->selectAll();
    QTest::keyClicks(Form9->Edit3, "523");
    QTest::keyClick(Form9->Edit3, Qt::Key_Return);
    // Three digits without a comma become seconds with a decimal: "523" turns into 52,3.
    EXPECT_EQ(Form9->Edit3->Text(), "52,3");
    ASSERT_EQ(QApplication::focusWidget(), Form9->Edit4);
    Form9->Edit4->selectAll();
    QTest::keyClick(Form9->Edit4, Qt::Key_Backspace);
    // Shift+Return moves back, filling an empty penalty with 0.
    QTest::keyClick(Form9->Edit4, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Form9->Edit4->Text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), Form9->Edit3);
    Form9->Edit3->selectAll();
    QTest::keyClick(Form9->Edit3, Qt::Key_Backspace);
    QTest::keyClick(Form9->Edit3, Qt::Key_Return);
    // Empty seconds become 00,00.
    EXPECT_EQ(Form9->Edit3->Text(), "00,00");
}

TEST_F(CorrectionDialogTest, SecondsThatCannotBeBroughtIntoFormKeepTheFocus) {
    open(form().Korrekt1);
    typeInto(Form9->Edit3, "1,2,3");
    // Text that cannot be brought into form is left as typed. The time shows "Fehler!" and focus
    // stays in the seconds field.
    QTest::keyClick(Form9->Edit3, Qt::Key_Return);
    EXPECT_EQ(Form9->Label3->Caption(), "Fehler!");
    EXPECT_EQ(Form9->Edit3->Text(), "1,2,3");
    EXPECT_EQ(QApplication::focusWidget(), Form9->Edit3);
}

TEST_F(CorrectionDialogTest, EscClosesWithoutStoring) {
    open(form().KorrekturLauf11);
    const auto before = main.folder().readTeilnehmer();
    typeInto(Form9->Edit3, "12");
    // Esc discards the typed seconds: no message and no write.
    QTest::keyClick(Form9->Edit3, Qt::Key_Escape);
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_TRUE(main.dialogs().texts().isEmpty());
    EXPECT_EQ(main.folder().readTeilnehmer(), before);
}

TEST_F(CorrectionDialogTest, TypingEnablesTheButtonAgain) {
    open(form().Korrekt1);
    enter("1", "10,00", "0");
    execute();
    open(form().Korrekt1);
    // Reopening does not re-enable the button; only typing does.
    EXPECT_FALSE(Form9->Button1->isEnabled());
    typeInto(Form9->Edit4, "1");
    EXPECT_TRUE(Form9->Button1->isEnabled());
}

}  // namespace
