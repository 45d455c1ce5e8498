// The club name correction and the club assignment over the program's
// windows: opened by a click on the main window's club label.
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "core/data/mainstate.h"
#include "tests/entry/changes/changetables.h"
#include "tests/support/dialogwindow.h"
#include "windows/clubassignment/clubassignmentdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using changetest::participant;

// Start numbers 12 and 13 are in club 1 ("MSC 1") and 14 in club 2 ("MSC 2"). Each test opens the
// name correction, Form16, for participant 12 from the main window's club label.
class ClubDialogs : public changetest::DialogWindow {
  protected:
    ClubDialogs() : DialogWindow({participant(12, 1, 0, 1), participant(13, 1, 0, 1), participant(14, 2, 0, 2)}) {}

    void SetUp() override {
        DialogWindow::SetUp();
        show(12);
        click(form.Label4);
        ASSERT_TRUE(active(Form16));
    }
    // Clearing and then typing key by key lets the field's change handling see the new text as a
    // user would produce it.
    void retype(const QString& text) {
        Form16->Edit1->setText(QString());
        QTest::keyClicks(Form16->Edit1, text);
    }
    // The assignment, Form13, opens from the correction dialog's Button3 and leaves that dialog
    // open beneath it.
    void openAssignment() {
        click(Form16->Button3);
        ASSERT_TRUE(active(Form13));
    }
    // rows here takes a table name and returns the field for every row in table order.
    QStringList clubNames() { return rows("clubs", "clubname"); }
    QStringList driverClubs() { return rows("fahrer", "clnr"); }
};

TEST_F(ClubDialogs, CorrectionOpensWithTheClubNameSelectedAndNothingToTakeOver) {
    EXPECT_EQ(Form16->Label1->Caption(), "MSC 1");
    EXPECT_EQ(Form16->Edit1->Text(), "MSC 1");
    EXPECT_EQ(Form16->Edit1->selectedText(), "MSC 1");
    EXPECT_EQ(QApplication::focusWidget(), Form16->Edit1);
    // Button2 stays off until the text differs from the stored name.
    EXPECT_FALSE(Form16->Button2->isEnabled());
    const QStringList help = Form16->Memo1->toPlainText().split('\n');
    ASSERT_EQ(help.size(), 8);
    EXPECT_EQ(help.last(), "\"Anderen Club zuweisen\"...");
}

TEST_F(ClubDialogs, CorrectedNameIsStoredTrimmedForTheWholeClub) {
    // Moving the cursor changes no text, so the button stays off. The padded name enables it and
    // is stored trimmed as "MSC Sued".
    QTest::keyClick(Form16->Edit1, Qt::Key_End);
    EXPECT_FALSE(Form16->Button2->isEnabled());
    retype("  MSC Sued ");
    EXPECT_TRUE(Form16->Button2->isEnabled());
    click(Form16->Button2);
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_FALSE(Form16->Button2->isEnabled());
    EXPECT_EQ(clubNames(), QStringList({"MSC Sued", "MSC 2"}));
    EXPECT_EQ(form.Label4->Caption(), "MSC Sued");
    // Only the clubs table is renamed. The drivers' club text keeps "MSC 1", and the main window's
    // label, read from the clubs table, shows the new name for participant 13 as well.
    EXPECT_EQ(rows("fahrer", "club"), QStringList({"MSC 1", "MSC 1", "MSC 2"}));  // the drivers' text copies stay
    show(13);
    EXPECT_EQ(form.Label4->Caption(), "MSC Sued");
}

TEST_F(ClubDialogs, EmptiedNameIsStoredEmpty) {
    // An emptied field is written as an empty name rather than refused.
    retype("");
    click(Form16->Button2);
    EXPECT_EQ(clubNames(), QStringList({"", "MSC 2"}));
}

TEST_F(ClubDialogs, CancelAndEscCloseWithoutWriting) {
    retype("Falsch");
    // Cancel and Esc both discard the typed name. Reopening shows the stored one again.
    click(Form16->Button1);
    EXPECT_FALSE(Form16->isVisible());
    click(form.Label4);
    ASSERT_TRUE(active(Form16));
    EXPECT_EQ(Form16->Edit1->Text(), "MSC 1");
    retype("Falsch");
    QTest::keyClick(Form16->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_EQ(clubNames(), QStringList({"MSC 1", "MSC 2"}));
}

TEST_F(ClubDialogs, AssignmentOffersEveryClubByNameWithNothingChosen) {
    dbase::TDatabase db;
    db.OpenFolder(window.folder().path());
    dbase::TQuery q(db);
    // Club 7 is inserted through a connection of its own before the dialog opens, so its list
    // includes it. It sorts first as "Adler;Team; 7".
    dbase::setSql(q, "insert into clubs (clubnummer, clubname, region) values (7, 'Adler;Team', 0)");
    dbase::execute(q);
    openAssignment();
    EXPECT_TRUE(Form16->isVisible());
    EXPECT_EQ(Form13->Label2->Caption(), "Max Fahrer12");
    EXPECT_EQ(Form13->Label4->Caption(), "bitte aus Liste Club auswählen ");
    EXPECT_EQ(Form13->Label3->Caption(), "1012");
    EXPECT_EQ(Form13->ListBox1->Items().all(), QStringList({"Adler;Team; 7", "MSC 1; 1", "MSC 2; 2"}));
    EXPECT_FALSE(Form13->Button1->isEnabled());
    clickLine(Form13->ListBox1, 0);
    // The name label shows only the text before the first semicolon, while the number still reads
    // 7. OK then gives driver 12 club number 7.
    EXPECT_EQ(Form13->Label4->Caption(), "Adler");
    EXPECT_EQ(Form13->Label5->Caption(), "7");
    EXPECT_EQ(QApplication::focusWidget(), Form13->Button1);
    click(Form13->Button1);
    EXPECT_EQ(driverClubs(), QStringList({"7", "1", "2"}));
}

TEST_F(ClubDialogs, AssignedClubClosesBothAndTheMainWindowShowsIt) {
    openAssignment();
    clickLine(Form13->ListBox1, 1);
    EXPECT_EQ(Form13->Label4->Caption(), "MSC 2");
    click(Form13->Button1);
    EXPECT_FALSE(Form13->isVisible());
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_EQ(driverClubs(), QStringList({"2", "1", "2"}));
    EXPECT_EQ(rows("teilnehmer", "mannum"), QStringList({"1", "1", "2"}));
    EXPECT_EQ(form.Label4->Caption(), "MSC 2");
    EXPECT_EQ(pub_clnr, 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClubDialogs, DoubleClickAssignsAtOnce) {
    openAssignment();
    // A double click assigns without pressing OK and closes the dialog.
    clickLine(Form13->ListBox1, 1, true);
    EXPECT_FALSE(Form13->isVisible());
    EXPECT_EQ(driverClubs(), QStringList({"2", "1", "2"}));
}

TEST_F(ClubDialogs, ChoiceOfAnEarlierOpeningIsNotAssigned) {
    openAssignment();
    clickLine(Form13->ListBox1, 1);
    QTest::keyClick(Form13->ListBox1, Qt::Key_Escape);
    EXPECT_TRUE(Form13->isVisible());  // the assignment has no Esc
    openAssignment();
    EXPECT_FALSE(Form13->Button1->isEnabled());
    EXPECT_EQ(Form13->Label5->Caption(), "");
    EXPECT_EQ(Form13->ListBox1->ItemIndex(), -1);
    click(Form13->Button1);
    EXPECT_EQ(driverClubs(), QStringList({"1", "1", "2"}));
}

}  // namespace
