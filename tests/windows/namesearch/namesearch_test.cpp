// The name search window opened from the main window's start-number field,
// over the day's participants: preselection, type-ahead, the offer to enter
// a new participant, Esc back to the main window and "OK".

#include "windows/mainwindow/namesearch.h"
#include "platform/ui/form.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/namesearch/namesearchwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using mainfixture::Participant;

Participant entered(int startnr, const char* name, const char* vorname, int club = 1) {
    return {.startnr = startnr, .name = name, .vorname = vorname, .clubnummer = club};
}

QWidget* focused() { return QApplication::focusWidget(); }
void type(const QString& text) {
    for (QChar c : text) QTest::keyClicks(focused(), QString(c));
}
void press(Qt::Key key) { QTest::keyClick(focused(), key); }

const QString question =
    "Der gesuchte Fahrer ist \nnoch nicht zur Tageswertung erfasst.  \n\nWollen Sie einen Fahrer neu zur Tageswertung  "
    "\nerfassen?  - (Abbruch auch mit ESC)";

class NameSearchTest : public ::testing::Test {
  protected:
    explicit NameSearchTest(std::vector<Participant> participants = {entered(7, "Lang", "Max"),
                                                                     entered(3, "Berger", "Eva", 2),
                                                                     entered(12, "Bauer", "Tim"),
                                                                     entered(5, "Berger", "Anna")})
        : window(participants) {}
    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        ui::setFocus(main.Edit1);
        main.Edit1->setText("");
    }
    // A letter typed into the main window's start-number field opens the search.
    void openWith(const QString& letter) {
        // The operator is at the main window (the window system activates it
        // when the search closes; the offscreen platform leaves that to us).
        EXPECT_TRUE(window.showActive());
        ui::setFocus(main.Edit1);
        type(letter);
        waitForSearch();
    }
    // The window system activates a shown window after the key has returned.
    void waitForSearch() { EXPECT_TRUE(QTest::qWaitForWindowActive(&search)); }

    mainfixture::MainWindow window;
    TForm1& main = window.form();
    TForm10& search = *Form10;
};

TEST_F(NameSearchTest, LetterInTheStartNumberOpensTheSearchOnItsFirstParticipant) {
    openWith("b");
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(ui::activeForm(), &search);
    EXPECT_EQ(focused(), search.ComboBox1);
    EXPECT_EQ(search.ComboBox1->Text(), "B");
    EXPECT_EQ(search.ComboBox1->lines(), QStringList({"Bauer Tim", "Berger Eva", "Berger Anna", "Lang Max"}));
    EXPECT_EQ(search.ListBox2->ItemIndex(), 0);
    EXPECT_EQ(search.Label1->Caption(), "Bauer Tim");
    EXPECT_EQ(search.Label3->Caption(), "12");
    EXPECT_EQ(search.Label4->Caption(), "MSC 1");
    EXPECT_EQ(main.Edit1->Text(), "");
}

// Each field from a freshly activated main window: with the search still
// open from the first field, the main window's activation for the second
// may reach it twice and move the focus back to the start number.
class LetterInAnotherField : public NameSearchTest, public ::testing::WithParamInterface<ui::Edit * TForm1::*> {};

TEST_P(LetterInAnotherField, OpensTheSearchToo) {
    ui::Edit* field = main.*GetParam();
    field->setText("1");
    ui::setFocus(field);
    field->end(false);
    type("l");
    waitForSearch();
    EXPECT_EQ(ui::activeForm(), &search);
    EXPECT_EQ(search.ComboBox1->Text(), "L");
    EXPECT_EQ(search.Label1->Caption(), "Lang Max");
    EXPECT_EQ(field->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(MinutesAndPenalty, LetterInAnotherField, ::testing::Values(&TForm1::Edit2, &TForm1::Edit4),
                         [](const auto& info) { return info.param == &TForm1::Edit2 ? "Minutes" : "Penalty"; });

TEST_F(NameSearchTest, LinesOfTheThreeListsAndNoDuplicatesWhenOpenedTwice) {
    openWith("l");
    main.Fahrersuchen2Click();
    waitForSearch();
    EXPECT_EQ(search.ListBox2->Items().all(),
              QStringList({"Bauer Tim, MSC 1,", "Berger Eva, MSC 2,", "Berger Anna, MSC 1,", "Lang Max, MSC 1,"}));
    EXPECT_EQ(search.ListBox1->Items().text(3), "Lang Max, 12345 Ort,7,MSC 1,");
    EXPECT_EQ(search.ComboBox1->itemCount(), 4);
    EXPECT_EQ(search.ComboBox1->Text(), "");
}

TEST_F(NameSearchTest, TypeAheadShowsTheParticipantFound) {
    openWith("b");
    type("er");
    EXPECT_EQ(search.ComboBox1->Text(), "Berger Eva");
    EXPECT_EQ(search.ComboBox1->lineEdit()->selectedText(), "ger Eva");
    EXPECT_EQ(search.ListBox2->ItemIndex(), 1);
    EXPECT_EQ(search.ListBox1->ItemIndex(), 1);
    EXPECT_EQ(search.Label3->Caption(), "3");
    EXPECT_EQ(search.Label4->Caption(), "MSC 2");
    type("ger A");
    EXPECT_EQ(search.ComboBox1->Text(), "Berger Anna");
    EXPECT_EQ(search.Label3->Caption(), "5");
}

TEST_F(NameSearchTest, UnknownNameCancelledLeavesTheTypedPlaceSelected) {
    openWith("b");
    type("a");
    window.dialogs().answerNext(ui::Answer::Cancel);
    QString colourWhileAsked;
    window.dialogs().whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        colourWhileAsked = search.ComboBox1->Color() == ui::clYellow ? "yellow" : "other";
    };
    type("x");
    EXPECT_EQ(window.dialogs().texts(), QStringList{question});
    EXPECT_EQ(colourWhileAsked, "yellow");
    EXPECT_EQ(search.Caption(), "2");
    EXPECT_EQ(search.ComboBox1->Color(), ui::clWhite);
    EXPECT_EQ(search.ComboBox1->Text(), "Bauer Tim");
    EXPECT_EQ(search.ComboBox1->lineEdit()->selectedText(), "uer Tim");
    EXPECT_EQ(search.Label1->Caption(), "noch nicht erfasst..");
    EXPECT_EQ(search.Label2->Caption(), "Fahrer");
    EXPECT_FALSE(Form12->isVisible());
    type("u");  // tried in place of the refused key
    EXPECT_EQ(search.ComboBox1->Text(), "Bauer Tim");
    EXPECT_EQ(window.dialogs().texts().size(), 1);
    // Opened again, the window has its caption back, whole.
    press(Qt::Key_Escape);
    openWith("l");
    EXPECT_EQ(search.Caption(), "Teilnehmer nach Namen suchen....");
    QFont title = search.font();
    title.setBold(true);
    EXPECT_GT(search.width(), QFontMetrics(title).horizontalAdvance(search.Caption()) + 100);
}

TEST_F(NameSearchTest, UnknownNameAnsweredYesOpensTheParticipantEntry) {
    openWith("l");
    type("x");
    EXPECT_EQ(window.dialogs().texts(), QStringList{question});
    EXPECT_TRUE(Form12->isVisible());
    EXPECT_EQ(search.ComboBox1->Color(), ui::clWhite);
}

TEST_F(NameSearchTest, EscEmptiesTheFieldAndHandsBackToTheStartNumber) {
    main.Edit1->setText("4");
    openWith("l");
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(search.ComboBox1->Text(), "");
    EXPECT_EQ(focused(), main.Edit1);
    EXPECT_EQ(main.Edit1->selectedText(), "4");
    EXPECT_TRUE(search.isVisible());
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

// Found by a letter, confirmed by Enter, Enter: the first moves to "OK",
// the second presses it (as Space does).
TEST_F(NameSearchTest, OkHandsTheStartNumberToTheTimeAssignment) {
    for (const Qt::Key pressOk : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(pressOk);
        main.Edit1->setText("");
        openWith("l");
        press(Qt::Key_Return);  // from the search field to "OK"
        ASSERT_EQ(focused(), search.Button1);
        press(pressOk);
        EXPECT_FALSE(search.isVisible());
        EXPECT_EQ(main.Edit1->Text(), "7");
        EXPECT_EQ(main.Label8->Caption(), "7");
        EXPECT_TRUE(window.dialogs().texts().isEmpty());
    }
}

// Left for "OK" and come back to, the search field goes on with the search
// where it stood. Keys that move the caret or the focus are never searched
// for: they ask nothing and change no name.
TEST_F(NameSearchTest, NavigationKeysAreNeverSearchedFor) {
    openWith("b");
    type("er");
    ASSERT_EQ(search.ComboBox1->Text(), "Berger Eva");
    press(Qt::Key_Tab);  // to "OK"
    ASSERT_EQ(focused(), search.Button1);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);  // and back
    ASSERT_EQ(focused(), search.ComboBox1);
    type("ger A");
    EXPECT_EQ(search.ComboBox1->Text(), "Berger Anna");
    EXPECT_EQ(search.Label3->Caption(), "5");
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Tab, Qt::ShiftModifier}};
    for (const auto& [key, mods] : keys) QTest::keyClick(focused(), key, mods);
    EXPECT_EQ(focused(), search.ComboBox1);
    EXPECT_EQ(search.ComboBox1->Text(), "Berger Anna");
    EXPECT_EQ(search.Label3->Caption(), "5");
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
}

// A name chosen with the arrow keys is searched like a typed one: "OK"
// hands that participant's number, never the one found before.
TEST_F(NameSearchTest, ArrowKeysChooseTheParticipantWhoseNumberIsHandedOver) {
    openWith("b");
    EXPECT_EQ(search.Label3->Caption(), "12");  // Bauer Tim
    press(Qt::Key_Down);
    EXPECT_EQ(search.ComboBox1->Text(), "Berger Eva");
    EXPECT_EQ(search.Label1->Caption(), "Berger Eva");
    EXPECT_EQ(search.ListBox2->ItemIndex(), 1);
    EXPECT_EQ(search.Label3->Caption(), "3");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_EQ(main.Edit1->Text(), "5");  // Berger Anna
    EXPECT_EQ(main.Label8->Caption(), "5");
}

// Emptied or opened on a letter no participant has, the field shows no
// name: "OK" hands no number and says so.
TEST_F(NameSearchTest, NoNameShownNoNumberHandedOver) {
    openWith("l");
    press(Qt::Key_Backspace);
    EXPECT_EQ(search.ComboBox1->Text(), "");
    EXPECT_EQ(search.Label3->Caption(), "");
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Kein Teilnehmer gewählt: bitte zuerst einen Namen suchen. Es wurde keine Zeit zugeordnet."});
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(main.Edit1->Text(), "");
    window.dialogs().clear();
    window.dialogs().answerNext(ui::Answer::Cancel);
    openWith("z");
    EXPECT_EQ(search.Label3->Caption(), "");
}

TEST_F(NameSearchTest, DoubleClickInTheListShowsThatParticipant) {
    openWith("b");
    const QRect line = search.ListBox2->lineRect(3);
    QTest::mouseClick(search.ListBox2->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(search.ListBox2->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(search.ListBox1->ItemIndex(), 3);
    EXPECT_EQ(search.Label1->Caption(), "Lang Max");
    EXPECT_EQ(focused(), search.Button1);
}

class EmptyDayTest : public NameSearchTest {
  protected:
    EmptyDayTest() : NameSearchTest({}) {}
};

TEST_F(EmptyDayTest, FirstLetterIsAlreadyUnknown) {
    window.dialogs().answerNext(ui::Answer::Cancel);
    main.Fahrersuchen2Click();
    waitForSearch();
    EXPECT_EQ(search.ComboBox1->itemCount(), 0);
    type("m");
    EXPECT_EQ(window.dialogs().texts(), QStringList{question});
    EXPECT_EQ(search.ComboBox1->Text(), "");
}

}  // namespace
