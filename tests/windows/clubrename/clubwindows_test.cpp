// The club rename dialog and the new-club dialog of the driver and club
// windows, worked with keys over the program's windows.

#include "platform/ui/button.h"
#include "tests/support/clubdialogfixture.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/clubrename/clubrenamedialog.h"
#include "windows/forms/forms.h"
#include "windows/newclub/newclubdialog.h"

#include <QTest>

namespace {

using ClubWindows = dialogtest::DialogWindows;

// The rename changes only the club table: driver 1001 keeps the club text "MSC 1" and club number
// 1, and club 12 is untouched. The club management list already shows the new name.
TEST_F(ClubWindows, RenamedClubKeepsTheDriversClubTextUntilTheyAreSaved) {
    Form21->showClub(1, "MSC 1");
    ASSERT_TRUE(active(Form21));
    EXPECT_EQ(Form21->Label1->Caption(), "MSC 1");
    EXPECT_EQ(focused(), Form21->Edit1);
    // The old name is selected first so that the typed text replaces it rather than being added to
    // it.
    Form21->Edit1->SelectAll();
    type(Form21->Edit1, "MSC Nordheide");
    key(Form21->Edit1, Qt::Key_Return);
    EXPECT_FALSE(Form21->isVisible());
    EXPECT_EQ(clubName(1), "MSC Nordheide");
    EXPECT_EQ(clubName(12), "RG Süd");
    EXPECT_EQ(driverField(1001, "club"), "MSC 1");
    EXPECT_EQ(driverField(1001, "clnr"), "1");
    // Lines in the club management list have the form tab, number, tab, name.
    EXPECT_TRUE(Form3->ListBox1->Items().all().contains("\t1\tMSC Nordheide"));
}

TEST_F(ClubWindows, EscClosesTheRenameDialogWithoutRenaming) {
    Form21->showClub(12, "RG Süd");
    ASSERT_TRUE(active(Form21));
    Form21->Edit1->SelectAll();
    type(Form21->Edit1, "Anders");
    // Esc leaves the dialog after the new text has been typed, so the unchanged name 12 shows that
    // the typed text was thrown away.
    key(Form21->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form21->isVisible());
    EXPECT_EQ(clubName(12), "RG Süd");
}

// The name passed to showWithName ends up with the cursor after its last character and nothing
// selected. Return then creates the club under the number one above the fixture's highest club,
// 1234.
TEST_F(ClubWindows, NewClubGetsTheNextNumberWhenItsNameIsLeft) {
    Form20->showWithName("Kart Club");
    ASSERT_TRUE(active(Form20));
    EXPECT_EQ(focused(), Form20->Edit1);
    // 9 is the length of "Kart Club", so the cursor sits at its end.
    EXPECT_EQ(Form20->Edit1->cursorPosition(), 9);
    EXPECT_FALSE(Form20->Edit1->hasSelectedText());
    key(Form20->Edit1, Qt::Key_Return);
    EXPECT_FALSE(Form20->isVisible());
    EXPECT_EQ(clubName(1235), "Kart Club");
    // After closing, the dialog's second field still holds the number it gave the club.
    EXPECT_EQ(Form20->Edit2->Text(), "1235");
    // The club management window makes it its current club.
    EXPECT_EQ(Form3->Caption(), "Kart Club mit Nr 1235 neu angelegt!");
    EXPECT_EQ(Form3->aktClubnr, 1235);
    EXPECT_EQ(Form3->ComboBox1->Text(), "Kart Club");
    EXPECT_TRUE(Form3->ListBox1->Items().all().contains("\t1235\tKart Club"));
}

// Opened again by "Club anlegen", the dialog still holds the last club's
// name: the first key replaces it.
TEST_F(ClubWindows, NewClubDialogOpenedAgainSelectsTheLastName) {
    Form20->showWithName("Kart Club");
    ASSERT_TRUE(active(Form20));
    key(Form20->Edit1, Qt::Key_Return);
    Form3->Show();
    ASSERT_TRUE(active(Form3));
    // Button2 of the club management window opens the new-club dialog again, without a name being
    // passed in.
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    ASSERT_TRUE(active(Form20));
    EXPECT_EQ(focused(), Form20->Edit1);
    EXPECT_EQ(Form20->Edit1->selectedText(), "Kart Club");
    type(Form20->Edit1, "RC Nord");
    key(Form20->Edit1, Qt::Key_Return);
    // The second club takes 1236 because the first one in this test already took 1235.
    EXPECT_EQ(clubName(1236), "RC Nord");
    Form3->Hide();
}

TEST_F(ClubWindows, EscClosesTheNewClubDialogWithoutCreating) {
    Form20->showWithName("Kart Club");
    ASSERT_TRUE(active(Form20));
    key(Form20->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form20->isVisible());
    // Four clubs, the same as the fixture's starting count, so Esc added no row.
    EXPECT_EQ(clubCount(), 4);
}

}  // namespace
