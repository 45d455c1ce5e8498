// The driver correction form over the program's windows: the driver row
// edited in place, the club completed from its beginning, the participant
// row following a club change only when the driver is saved.
#include "windows/drivercorrection/drivercorrectionwindow.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/support/tablewindow.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/forms/forms.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

// Before each test, this fixture opens the driver correction window Form5 for driver 21 over the
// table window fixture. It hides Form5, and the club management window Form3 that some tests open,
// afterwards.
class DriverCorrectionForm : public tableforms::TableWindow {
  protected:
    void SetUp() override {
        TableWindow::SetUp();
        // Form5 shows the driver whose number is in pub_fanmr when it is shown, so this must be
        // set before Show.
        pub_fanmr = 21;
        Form5->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form5));
        // Boxes raised while the window opened are dropped, so each test sees only those its own
        // steps cause.
        window.dialogs().clear();
    }
    void TearDown() override {
        Form5->Hide();
        // Form3 is hidden as well, because a Yes to the unknown-club question opens it.
        Form3->Hide();
    }
    // Replaces the club field's text and leaves the field with Enter.
    void typeClub(const QString& text) {
        // Focus is set first and all text is selected so the typed club replaces the old one.
        // Return then runs the club search.
        ui::setFocus(Form5->DBEdit9);
        Form5->DBEdit9->selectAll();
        QTest::keyClicks(Form5->DBEdit9, text);
        QTest::keyClick(Form5->DBEdit9, Qt::Key_Return);
    }
};

TEST_F(DriverCorrectionForm, ShowsTheDriverOfTheNumberWithHisClubInTheList) {
    EXPECT_EQ(Form5->DBEdit2->Text(), "Lang");
    EXPECT_EQ(Form5->DBEdit3->Text(), "Tom");
    EXPECT_EQ(Form5->DBEdit9->Text(), "MSC 1");
    EXPECT_EQ(QApplication::focusWidget(), Form5->DBEdit1);
    // Button1, the save, stays disabled until a field is changed.
    EXPECT_FALSE(Form5->Button1->isEnabled());
    const int row = Form5->DBGrid1->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(Form5->DBGrid1->item(row, 0)->text(), "1");
}

TEST_F(DriverCorrectionForm, ChangedFieldsAreSavedWithAendernAndTheNationalityInCapitals) {
    ui::setFocus(Form5->DBEdit3);
    Form5->DBEdit3->selectAll();
    QTest::keyClicks(Form5->DBEdit3, "Thomas");
    QTest::keyClick(Form5->DBEdit3, Qt::Key_Return);
    // Return in DBEdit4 only passes on to DBEdit5, changing nothing.
    QTest::keyClick(Form5->DBEdit4, Qt::Key_Return);
    QTest::keyClicks(Form5->DBEdit5, "de");
    QTest::keyClick(Form5->DBEdit5, Qt::Key_Return);
    // The nationality is upper-cased as soon as the field is left with Return, before any save.
    EXPECT_EQ(Form5->DBEdit5->Text(), "DE");
    EXPECT_TRUE(Form5->Button1->isEnabled());
    Form5->Button1->click();
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(driverField(21, "vorname"), "Thomas");
    EXPECT_EQ(driverField(21, "nat"), "DE");
    // The club number stays 1 because the club field was not touched.
    EXPECT_EQ(driverField(21, "clnr"), "1");
}

// Each case holds the prefix typed, the full club name it completes to, and the club number that
// must be saved.
struct ClubCompletion {
    QString typed;
    QString shown;
    int clnr;
};

// This uses DriverCorrectionForm's set-up and tear-down for each parameter value.
class ClubTextCompletion : public DriverCorrectionForm, public ::testing::WithParamInterface<ClubCompletion> {};

TEST_P(ClubTextCompletion, IsCompletedFromItsBeginningAndSavedIntoDriverAndParticipant) {
    const ClubCompletion& c = GetParam();
    typeClub(c.typed);
    EXPECT_EQ(Form5->DBEdit9->Text(), c.shown);
    Form5->Button1->click();
    EXPECT_EQ(driverField(21, "clnr"), QString::number(c.clnr));
    EXPECT_EQ(driverField(21, "club"), c.shown);
    // Saving a club through this window writes region "0" into the driver row.
    EXPECT_EQ(driverField(21, "region"), "0");
    // Participant 5's club follows the driver's new club number only through this save.
    EXPECT_EQ(participantClub(5), c.clnr);
    // The completion found a club, so no question box was shown.
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

// "1." shows that completion matches from the first character, punctuation included.
INSTANTIATE_TEST_SUITE_P(Clubs, ClubTextCompletion,
                         ::testing::Values(ClubCompletion{"AMC", "AMC Süd", 2}, ClubCompletion{"Kart", "Kart Team", 7},
                                           ClubCompletion{"1.", "1. MSC-Nord", 4}));

// The participant's club stays the driver's club when the correction is
// abandoned.
TEST_F(DriverCorrectionForm, ClosingWithoutAendernKeepsDriverAndParticipantAsTheyWere) {
    typeClub("AMC");
    // Escape on DBEdit1 closes Form5 without saving, so the completed "AMC Süd" is dropped.
    QTest::keyClick(Form5->DBEdit1, Qt::Key_Escape);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(driverField(21, "clnr"), "1");
    EXPECT_EQ(driverField(21, "club"), "MSC 1");
    EXPECT_EQ(participantClub(5), 1);
}

// "amc" in lower case finds no club, although "AMC" completes in the test above, so the search
// here goes by case. Answering No puts back "MSC 1" and moves the focus to DBEdit1.
TEST_F(DriverCorrectionForm, UnknownClubRestoresTheTextAndAnsweredNoGoesBackToTheSexField) {
    // answerNext sets the reply the next question box will receive.
    window.dialogs().answerNext(ui::Answer::No);
    typeClub("amc");
    EXPECT_EQ(window.dialogs().texts(),
              QStringList({"Die Suche nach \"amc\" war ergebnislos! Clubwerwaltung starten?"}));
    EXPECT_EQ(window.dialogs().boxes().at(0).type, ui::MsgType::Information);
    EXPECT_EQ(Form5->DBEdit9->Text(), "MSC 1");
    EXPECT_EQ(QApplication::focusWidget(), Form5->DBEdit1);
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(DriverCorrectionForm, UnknownClubAnsweredYesOpensTheClubManagement) {
    window.dialogs().answerNext(ui::Answer::Yes);
    typeClub("Neuer Club");
    EXPECT_TRUE(Form3->isVisible());
    // With the club management window open, the driver row still holds its old club.
    EXPECT_EQ(driverField(21, "club"), "MSC 1");
}

// No driver has the number 999, so the fields stay empty and disabled. Button1 then adds no row,
// and fahrer keeps its four rows.
TEST_F(DriverCorrectionForm, MissingDriverGivesEmptyFieldsThatCannotBeEdited) {
    Form5->Hide();
    pub_fanmr = 999;
    Form5->Show();
    EXPECT_EQ(Form5->DBEdit2->Text(), "");
    EXPECT_FALSE(Form5->DBEdit2->isEnabled());
    Form5->Button1->click();
    EXPECT_EQ(rows("select pnmr from fahrer", "pnmr").size(), 4);
}

}  // namespace
