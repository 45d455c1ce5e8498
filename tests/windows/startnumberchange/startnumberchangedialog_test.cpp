// The start-number change over the program's windows: opened from the main
// window's start-number label, committed by leaving the new-number field.
#include "windows/startnumberchange/startnumberchangedialog.h"
#include "core/data/mainstate.h"
#include "tests/entry/changes/changetables.h"
#include "tests/support/dialogwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QApplication>
#include <QTest>

namespace {

using changetest::participant;

// Four rows: 11 and 12 in class 1, 13 in class 2, and one row at 0. Only 12 carries times, so the
// move test can check that run 1's values follow the new number.
std::vector<mainfixture::Participant> day() {
    mainfixture::Participant twelve = participant(12, 1);
    twelve.zeit1 = 59.5;
    twelve.straf1 = 2;
    twelve.lauf_1 = 61.5;
    mainfixture::Participant cleared = participant(0, 2, 2000);  // his class's numbers were cleared
    return {participant(11, 1), twelve, participant(13, 2), cleared};
}

class StartNumberDialog : public changetest::DialogWindow {
  protected:
    // Every test starts from this same day, so a refused change must leave exactly 11, 12, 13, 0.
    StartNumberDialog() : DialogWindow(day()) {}

    // Opens the dialog the way a user does: participant 12 is shown, then the main window's
    // start-number label is clicked. Each test expects the dialog active and filled for 12.
    void SetUp() override {
        DialogWindow::SetUp();
        show(12);
        click(form.Label8);
        ASSERT_TRUE(active(Form15));
    }
    // Emptying the field first makes the typed text the whole value. Return leaves the field,
    // which is what commits the change.
    void typeAndLeave(const QString& text) {
        Form15->Edit1->setText(QString());
        QTest::keyClicks(Form15->Edit1, text);
        QTest::keyClick(Form15->Edit1, Qt::Key_Return);
    }
    // Start numbers of all rows, in the order the expectations below list them, so any renumbering
    // shows up at its position.
    QStringList numbers() { return rows("teilnehmer", "startnr"); }
};

TEST_F(StartNumberDialog, OpensWithTheShownParticipant) {
    EXPECT_EQ(Form15->Label2->Caption(), "Max Fahrer12");
    EXPECT_EQ(Form15->Label3->Caption(), "MSC 1");
    EXPECT_EQ(Form15->Label5->Caption(), "12");
    EXPECT_EQ(Form15->Edit1->Text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), Form15->Edit1);
    EXPECT_EQ(Form15->Edit1->selectedText(), "12");
}

// Times are stored by start number: a number held by anyone, and 0 or less,
// is never given.
TEST_F(StartNumberDialog, NumberInUseOrBelowOneIsRefusedAndTheDialogStays) {
    // 12 is the shown participant's own number and 13 belongs to someone else; both count as held.
    // 0 and -3 fall below the lowest allowed number, 1.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "Starnummer 12 bereits vergeben!"},
        {"13", "Starnummer 13 bereits vergeben!"},
        {"0", "Startnummer 0 ist nicht zulässig: nur Nummern ab 1."},
        {"-3", "Startnummer -3 ist nicht zulässig: nur Nummern ab 1."},
    };
    // The cases share one open dialog, so each one ends by clearing the recorded messages and
    // putting focus back in the field.
    for (const auto& [typed, message] : cases) {
        typeAndLeave(typed);
        EXPECT_EQ(messages(), QStringList{message});
        EXPECT_TRUE(Form15->isVisible());
        EXPECT_EQ(numbers(), QStringList({"11", "12", "13", "0"}));
        EXPECT_EQ(form.Label8->Caption(), "12");
        window.dialogs().clear();
        QTest::keyClick(Form15->Edit2, Qt::Key_Return, Qt::ShiftModifier);  // back to the field
        // The typed value is streamed so a failing case names itself.
        ASSERT_EQ(QApplication::focusWidget(), Form15->Edit1) << typed;
    }
}

TEST_F(StartNumberDialog, FreeNumberMovesTheParticipantWithHisTimes) {
    typeAndLeave("40");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_EQ(numbers(), QStringList({"11", "40", "13", "0"}));
    // The row is looked up under 40. Its pnmr and run-1 values are those of the former 12, which
    // shows the record was renumbered and not copied empty.
    const mainfixture::DbfRow row = window.folder().readTeilnehmer().at(40);
    EXPECT_EQ(row.value("pnmr").toDouble(), 1012);
    EXPECT_EQ(row.value("lauf_1").toDouble(), 61.5);
    EXPECT_EQ(row.value("straf1").toDouble(), 2);
    EXPECT_EQ(form.Edit1->Text(), "40");
    EXPECT_EQ(form.Label8->Caption(), "40");
    // Reloaded under the new number, not under the 0 of the other class.
    EXPECT_EQ(form.Label1->Caption(), "Max Fahrer12");
    // The program-wide current number follows the change as well.
    EXPECT_EQ(pub_startnr, 40);
    EXPECT_TRUE(form.ListBox2->Items().all().value(0).startsWith("11\t"));
    // The second list line, where 12 stood, now starts with 40 and the name in "Name Vorname"
    // order.
    EXPECT_TRUE(form.ListBox2->Items().all().value(1).startsWith("40\tFahrer12 Max\t"));
}

TEST_F(StartNumberDialog, TextThatIsNoNumberIsReportedAndChangesNothing) {
    for (const char* typed : {"", "4a"}) {
        typeAndLeave(typed);
        EXPECT_EQ(messages(), QStringList{QString("ERROR: „%1“ ist kein gültiger ganzzahliger Wert.").arg(typed)});
        EXPECT_TRUE(Form15->isVisible());
        EXPECT_EQ(numbers(), QStringList({"11", "12", "13", "0"}));
        window.dialogs().clear();
        QTest::keyClick(Form15->Edit2, Qt::Key_Return, Qt::ShiftModifier);
    }
}

TEST_F(StartNumberDialog, EscClosesWithoutWriting) {
    Form15->Edit1->setText(QString());
    QTest::keyClicks(Form15->Edit1, "40");
    QTest::keyClick(Form15->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form15->isVisible());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(numbers(), QStringList({"11", "12", "13", "0"}));
}

TEST_F(StartNumberDialog, RefillsOnEveryOpening) {
    // Esc closes the first opening without writing, so reopening for 13 must show 13's data and
    // not what the last opening held.
    QTest::keyClick(Form15->Edit1, Qt::Key_Escape);
    ASSERT_TRUE(window.showActive());
    show(13);
    click(form.Label8);
    ASSERT_TRUE(active(Form15));
    EXPECT_EQ(Form15->Label2->Caption(), "Max Fahrer13");
    EXPECT_EQ(Form15->Edit1->Text(), "13");
    typeAndLeave("14");
    // Only 13 becomes 14; 12 keeps its number.
    EXPECT_EQ(numbers(), QStringList({"11", "12", "14", "0"}));
}

}  // namespace

namespace {

// Class 2's numbers were cleared: two participants share the 0.
class StartNumberDialogOnARepeat : public changetest::DialogWindow {
  protected:
    // 2001 and 2002 are the values Label32 and the pnmr column show for the two class-2 rows,
    // which is how the test tells them apart.
    StartNumberDialogOnARepeat()
        : DialogWindow({participant(12, 1), participant(0, 2, 2001), participant(0, 2, 2002)}) {}
};

}  // namespace

TEST_F(StartNumberDialogOnARepeat, OnlyTheShownParticipantGetsTheNewNumber) {
    // Showing 0 may load either of the two rows, so the test records which one Label32 shows and
    // checks every later result against it.
    show(0);
    const QString shown = form.Label32->Caption();
    ASSERT_TRUE(shown == "2001" || shown == "2002") << shown.toStdString();
    click(form.Label8);
    ASSERT_TRUE(active(Form15));
    Form15->Edit1->setText(QString());
    QTest::keyClicks(Form15->Edit1, "40");
    QTest::keyClick(Form15->Edit1, Qt::Key_Return);
    EXPECT_TRUE(messages().isEmpty());
    // Exactly one row now has 40, and it is the one that was shown.
    EXPECT_EQ(rows("teilnehmer", "pnmr", "startnr = 40"), QStringList{shown});
    // The expected pair lists the 2001 row before the 2002 row; the one that was not shown keeps
    // its 0.
    EXPECT_EQ(rows("teilnehmer", "startnr", "klasse = 2"),
              (QStringList{shown == "2001" ? "40" : "0", shown == "2001" ? "0" : "40"}));
}
