// The keys of the four entry fields of the main window, with real key
// events on the shown window.

#include "core/data/mainstate.h"
#include "platform/ui/form.h"
#include "tests/windows/mainwindow/keyboard.h"
#include "tests/windows/mainwindow/raceday.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/namesearch/namesearchwindow.h"

#include <gtest/gtest.h>

namespace {

using keyboard::focused;
using keyboard::press;
using keyboard::type;

// The window holds participants at every stage. TearDown hides the name search so that it cannot
// carry over into the next test.
class EntryKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.showActive()); }
    void TearDown() override { Form10->Hide(); }
    bool searchOpened() const { return Form10->isVisible(); }
    // Sets the focus and asserts that it arrived, so the key events that follow go to this field.
    void enter(ui::Edit* field) {
        ui::setFocus(field);
        ASSERT_EQ(focused(), field);
    }
    mainfixture::MainWindow window{raceday::everyStage()};
    TForm1& form = window.form();
};

// In each of the four fields, Tab gives the same single message and the focus stays where it was.
TEST_F(EntryKeysTest, TabIsRefusedInEveryEntryField) {
    for (ui::Edit* field : {form.Edit1, form.Edit2, form.Edit3, form.Edit4}) {
        window.dialogs().clear();
        enter(field);
        press(Qt::Key_Tab);
        EXPECT_EQ(window.dialogs().texts(),
                  QStringList{"zur Zeit- und Datenerfassung bitte ausschließlich \n\rbenutzen!"});
        EXPECT_EQ(focused(), field);
    }
}

// "a" and "." each bring one message that names the character. Digits and the comma are appended
// after "12" to give "123,4", and unlike in the other fields no letter opens the name search here.
TEST_F(EntryKeysTest, SecondsFieldRefusesOtherCharacters) {
    enter(form.Edit3);
    form.Edit3->setText("12");
    form.Edit3->end(false);
    type("a.");
    EXPECT_EQ(
        window.dialogs().texts(),
        QStringList(
            {"a ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist...",
             ". ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist..."}));
    type("3,4");
    EXPECT_EQ(form.Edit3->Text(), "123,4");
    EXPECT_FALSE(searchOpened());
}

TEST_F(EntryKeysTest, LetterInTheOtherFieldsStartsTheNameSearch) {
    for (ui::Edit* field : {form.Edit1, form.Edit2, form.Edit4}) {
        // The name search took activation in the round before, so the main window is activated
        // again before each field.
        ASSERT_TRUE(window.showActive());
        field->setText("1");
        enter(field);
        field->end(false);
        // A letter opens the name search with the letter in upper case and leaves the field's own
        // text unchanged.
        type("m");
        EXPECT_TRUE(searchOpened());
        EXPECT_EQ(Form10->ComboBox1->Text(), "M");
        EXPECT_EQ(field->Text(), "1");
        Form10->Hide();
    }
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

TEST_F(EntryKeysTest, StartNumberFieldTakesDigitsAndComma) {
    enter(form.Edit1);
    form.Edit1->setText("");
    type("1,2");
    EXPECT_EQ(form.Edit1->Text(), "1,2");
    EXPECT_FALSE(searchOpened());
}

TEST_F(EntryKeysTest, MinuteDigitMovesOnToTheSecondsAndMeansATypedTime) {
    enter(form.Edit2);
    // Escape sets pub_listenzeit to 1, marking that the fields hold the received time. Typing a
    // minute digit sets it back to 0.
    press(Qt::Key_Escape);  // back to the start number: the fields hold the received time
    ASSERT_EQ(pub_listenzeit, 1);
    enter(form.Edit2);
    type("1");
    EXPECT_EQ(form.Edit2->Text(), "1");  // the shown "0" is replaced
    EXPECT_EQ(focused(), form.Edit3);
    EXPECT_EQ(pub_listenzeit, 0);
    type("05,5");  // the shown "00,00" is replaced
    EXPECT_EQ(form.Edit3->Text(), "05,5");
}

TEST_F(EntryKeysTest, EscapeInMinutesOrSecondsGoesBackToTheStartNumber) {
    for (ui::Edit* field : {form.Edit2, form.Edit3}) {
        enter(field);
        press(Qt::Key_Right);  // any other key means a typed time
        ASSERT_EQ(pub_listenzeit, 0);
        press(Qt::Key_Escape);
        EXPECT_EQ(focused(), form.Edit1);
        EXPECT_EQ(pub_listenzeit, 1);
    }
}

TEST_F(EntryKeysTest, EnterInTheMinutesGoesToTheSeconds) {
    enter(form.Edit2);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.Edit3);
}

TEST_F(EntryKeysTest, EnteringAndLeavingTheMinutesFillsEmptyFields) {
    // Entering the minutes with an empty start number fills that field with "0". Setting the
    // minutes text is a change that moves on to the seconds, and leaving the blank minutes fills
    // them with "0".
    form.Edit1->setText("");
    enter(form.Edit2);
    EXPECT_EQ(form.Edit1->Text(), "0");
    form.Edit2->setText(" ");  // a change moves on to the seconds, leaving the minutes
    EXPECT_EQ(focused(), form.Edit3);
    EXPECT_EQ(form.Edit2->Text(), "0");
}

TEST_F(EntryKeysTest, EscapeInThePenaltyClearsTheTime) {
    form.Edit2->setText("1");
    form.Edit3->setText("12,34");
    enter(form.Edit4);
    press(Qt::Key_Escape);
    EXPECT_EQ(form.Edit2->Text(), "0");
    EXPECT_EQ(form.Edit3->Text(), "00,00");
    EXPECT_EQ(focused(), form.Edit1);
}

TEST_F(EntryKeysTest, LeavingThePenaltyResetsIt) {
    enter(form.Edit3);
    press(Qt::Key_Right);
    ASSERT_EQ(pub_listenzeit, 0);
    enter(form.Edit4);
    // Leaving the penalty puts it back to "0", sets pub_listenzeit to 1 and resets the Panel22
    // caption and colour, which were changed here beforehand.
    form.Edit4->setText("3");
    form.Panel22->setColor(ui::clGreen);
    enter(form.Edit1);
    EXPECT_EQ(form.Edit4->Text(), "0");
    EXPECT_EQ(pub_listenzeit, 1);
    EXPECT_EQ(form.Panel22->Caption(), "warte auf Start");
    EXPECT_EQ(form.Panel22->Color(), ui::clBtnFace);
}

TEST_F(EntryKeysTest, EnteringThePenaltyEnablesTheSubtractionAfterAStoredTime) {
    // Button4 is disabled first, so the test can see that entering the penalty enables it only
    // once Label51 shows a stored time.
    form.Button4->setEnabled(false);
    enter(form.Edit4);
    EXPECT_FALSE(form.Button4->isEnabled());  // "-": no time stored yet
    enter(form.Edit1);
    form.Label51->setCaption("1:23,45");
    enter(form.Edit4);
    EXPECT_TRUE(form.Button4->isEnabled());
}

TEST_F(EntryKeysTest, SecondsConfirmedWithEnterAreNormalised) {
    // Worked cases: four digits "1234" split into "12,34"; "5,23" gains a leading zero; "12,3" and
    // ",5" are padded to two decimals; "12" gains ",00"; "1,2" shows as "1,200".
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "12,34"}, {"5,23", "05,23"}, {"12,3", "12,30"}, {",5", "00,50"}, {"1,2", "1,200"}, {"12", "12,00"},
    };
    for (const auto& [typed, shown] : cases) {
        enter(form.Edit3);
        form.Edit3->SelectAll();
        type(typed);
        // These Form6 labels are set before every Return, so each confirmation is seen to clear
        // the caption and reset the colour.
        Form6->Label5->setCaption("0:40,00");
        Form6->Label8->setColor(ui::clWhite);
        press(Qt::Key_Return);
        EXPECT_EQ(form.Edit3->Text(), shown) << typed;
        EXPECT_EQ(focused(), form.Edit4) << typed;
        EXPECT_EQ(Form6->Label5->Caption(), "");
        EXPECT_EQ(Form6->Label8->Color(), ui::clBtnFace);
    }
}

TEST_F(EntryKeysTest, SecondsFormatErrorKeepsTheEntryInTheSecondsField) {
    // Six rejected forms, the empty text among them. Label9 shows "Fehler!", and the focus stays
    // in the seconds field even after a second Return.
    for (const char* typed : {"12345", "1,234", ",123", "123,", "1234,", ""}) {
        form.Label9->setCaption("Lauf 1        ");
        enter(form.Edit3);
        form.Edit3->setText(typed);
        press(Qt::Key_Return);
        EXPECT_EQ(form.Label9->Caption(), "Fehler!") << typed;
        EXPECT_EQ(focused(), form.Edit3) << typed;
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), form.Edit3) << typed;
    }
}

}  // namespace
