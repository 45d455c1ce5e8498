// The class change over the program's windows: opened and filled by a click
// on the main window's class label.
#include "windows/classchange/classchangedialog.h"
#include "tests/entry/changes/changetables.h"
#include "tests/support/dialogwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QRadioButton>
#include <QTest>

namespace {

using changetest::participant;

// Start number 12 is in class 1. Two participants both with start number 0 are in class 3, told
// apart by their third value (2001 and 2002), which the main window shows in Label32.
class ClassDialog : public changetest::DialogWindow {
  protected:
    // Class 3's numbers were cleared: two participants share the 0.
    ClassDialog() : DialogWindow({participant(12, 1), participant(0, 3, 2001), participant(0, 3, 2002)}) {}

    // The dialog opens only from a click on the class label of the participant the main window
    // shows.
    void open(int startnr) {
        show(startnr);
        click(form.Label33);
        ASSERT_TRUE(active(Form17));
    }
    // Classes 1 to 6 map to RadioButton1 to RadioButton6. There is no button for any other class,
    // so callers must stay within 1 to 6.
    QRadioButton* radio(int klasse) const {
        return QList<QRadioButton*>{Form17->RadioButton1, Form17->RadioButton2, Form17->RadioButton3,
                                    Form17->RadioButton4, Form17->RadioButton5, Form17->RadioButton6}[klasse - 1];
    }
    void choose(int klasse) { QTest::mouseClick(radio(klasse), Qt::LeftButton); }
    // Every participant's class in table order: start number 12, then the two start-number-0 rows.
    QStringList classes() { return rows("teilnehmer", "klasse"); }
};

TEST_F(ClassDialog, OpensWithTheShownParticipantAndHisClassChosen) {
    open(12);
    EXPECT_EQ(Form17->Label1->Caption(), "Max Fahrer12");
    EXPECT_EQ(Form17->Label4->Caption(), "MSC 1");
    EXPECT_EQ(Form17->Label8->Caption(), "12");
    EXPECT_EQ(Form17->Label33->Caption(), "Klasse 1");
    EXPECT_TRUE(Form17->RadioButton1->isChecked());
    EXPECT_EQ(Form17->Label2->Caption(), "bleibt unverändert:");
}

TEST_F(ClassDialog, VerdictFollowsTheChosenClass) {
    open(12);
    const std::pair<int, const char*> clicks[] = {
        {3, "wird geändert auf"}, {6, "wird geändert auf"}, {1, "bleibt unverändert:"}, {2, "wird geändert auf"}};
    for (const auto& [klasse, verdict] : clicks) {
        choose(klasse);
        EXPECT_EQ(Form17->Label3->Caption(), QString("Klasse %1").arg(klasse));
        EXPECT_EQ(Form17->Label2->Caption(), verdict) << klasse;
    }
}

TEST_F(ClassDialog, OkMovesTheParticipantAndTheMainWindowShowsIt) {
    open(12);
    choose(4);
    click(Form17->Button1);
    EXPECT_FALSE(Form17->isVisible());
    // Only the first row, start number 12, moves to class 4. The two class 3 rows stay.
    EXPECT_EQ(classes(), QStringList({"4", "3", "3"}));
    EXPECT_EQ(form.Label33->Caption(), "Klasse 4");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClassDialog, OnlyTheShownOfTwoParticipantsWithTheSameNumberMoves) {
    // open(0) shows the first of the two participants with start number 0 (2001). Only that row
    // moves to class 2.
    open(0);
    ASSERT_EQ(form.Label1->Caption(), "Max Fahrer0");
    ASSERT_EQ(form.Label32->Caption(), "2001");
    choose(2);
    click(Form17->Button1);
    EXPECT_EQ(classes(), QStringList({"1", "2", "3"}));
}

TEST_F(ClassDialog, ReopeningForAnotherParticipantChoosesHisClass) {
    open(12);
    choose(5);
    // Esc discards the choice of class 5. Reopening for another participant checks his own class
    // 3, not the last choice.
    QTest::keyClick(Form17, Qt::Key_Escape);
    EXPECT_FALSE(Form17->isVisible());
    open(0);
    EXPECT_TRUE(Form17->RadioButton3->isChecked());
    EXPECT_EQ(Form17->Label2->Caption(), "bleibt unverändert:");
    EXPECT_EQ(classes(), QStringList({"1", "3", "3"}));
}

TEST_F(ClassDialog, ClassWithoutRadioButtonLeavesNoneChosenAndOkWritesNothing) {
    open(12);
    // Class 7 has no radio button, so none is checked. OK then changes no row.
    Form17->showParticipant("Max Fahrer12", "MSC 1", "Klasse 7", "12", "1012");
    for (int klasse = 1; klasse <= 6; ++klasse) EXPECT_FALSE(radio(klasse)->isChecked()) << klasse;
    click(Form17->Button1);
    EXPECT_EQ(classes(), QStringList({"1", "3", "3"}));
}

}  // namespace
