// The class participant list in the participant entry window: marks on
// repeated start numbers, sorting, the in-place start-number edit, delete,
// move and clear, worked with the mouse and the keyboard.
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/participantentry/participantentrywindow.h"
#include "windows/startnumberdraw/startnumberdrawwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace {

using mainfixture::Participant;

// Every entrant gets the first name Max. Fields not set here keep the defaults of Participant.
Participant entrant(int klasse, int startnr, const QString& name, int pnmr) {
    Participant p;
    p.klasse = klasse;
    p.startnr = startnr;
    p.name = name;
    p.vorname = QStringLiteral("Max");
    p.pnmr = pnmr;
    return p;
}

// Class 2 holds 5, 7, 7, 9; class 3 one participant with 7.
std::vector<Participant> day() {
    // The driver numbers 1 to 5 are the keys that numbersOfClass reports. Class 2 is given out of
    // number order, so the grid's sorting shows.
    return {entrant(2, 9, "Albers", 1), entrant(2, 7, "Berg", 2), entrant(2, 5, "Zander", 3), entrant(2, 7, "Moser", 4),
            entrant(3, 7, "Other", 5)};
}

class ClassListWindow : public ::testing::Test {
  protected:
    ClassListWindow() : window(day()) {}
    // pub_klasse is set before Form12 is shown, so the list opened is class 2's.
    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        pub_klasse = 2;
        Form12->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form12));
    }
    void TearDown() override {
        Form2->notWritten = 0;
        Form2->Hide();
        Form12->Hide();
    }

    QTableWidget& grid() { return *Form12->StringGrid1; }
    // A cell without an item reads as an empty string, so blank rows compare as "".
    QStringList column(int c) {
        QStringList texts;
        for (int r = 0; r < grid().rowCount(); ++r) texts << (grid().item(r, c) ? grid().item(r, c)->text() : "");
        return texts;
    }
    // Clicks the cell's centre in the viewport, so selection goes through the same handlers as the
    // operator's mouse.
    void clickCell(int row, int column) {
        const QRect cell = grid().visualRect(grid().model()->index(row, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Triggers the first action whose caption matches. FAIL returns only from this helper.
    void popup(const QString& caption) {
        for (QAction* a : Form12->PopupMenu1->actions())
            if (a->text() == caption) return a->trigger();
        FAIL() << "no menu item " << caption.toStdString();
    }
    // Start numbers of a class by driver number, read back through the database.
    std::map<int, int> numbersOfClass(int klasse) {
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        dbase::TQuery q(db);
        dbase::setSql(q, "select startnr, pnmr from teilnehmer where klasse = :k");
        q.ParamByName("k").setAsInteger(klasse);
        q.Open();
        std::map<int, int> numbers;
        for (; !q.Eof(); q.Next())
            numbers[int(q.FieldByName("pnmr").AsInteger())] = int(q.FieldByName("startnr").AsInteger());
        return numbers;
    }

    mainfixture::MainWindow window;
};

TEST_F(ClassListWindow, RepeatedStartNumberIsMarkedOnceAndReported) {
    EXPECT_EQ(column(1), QStringList({"5", "7", "7", "9"}));
    // Only the second of the two 7s carries the mark, and one box reports the repeat.
    EXPECT_EQ(column(0), QStringList({"   ", "   ", "   !!", "   "}));
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnr. 7,  doppelt erfasst!"});
    EXPECT_EQ(Form12->BitBtn1Glyph, 1);
    EXPECT_EQ(Form12->Label11->Caption(), "zu Klasse 2 erfasst:");
    EXPECT_EQ(Form12->Label17->Caption(), "2");
    // The first list entry holds start number, name, club and driver number, separated by tabs.
    EXPECT_EQ(Form12->ListBox1->Items().text(0), "5\tZander Max\tMSC 1\t3");
    EXPECT_EQ(grid().currentRow(), 3);
}

TEST_F(ClassListWindow, HeaderClickSortsWithoutMarks) {
    struct Case {
        int header;
        QStringList drivers;
        QStringList marks;
    };
    // Sorting by name (header 2) drops the marks and opens no box. Sorting by start number (header
    // 1) then restores the number order, the marks and the one report.
    const Case cases[] = {
        {2, {"Albers Max", "Berg Max", "Moser Max", "Zander Max"}, {"", "", "", ""}},
        {1, {"Zander Max", "Berg Max", "Moser Max", "Albers Max"}, {"   ", "   ", "   !!", "   "}},
    };
    for (const Case& c : cases) {
        window.dialogs().clear();
        emit grid().horizontalHeader()->sectionClicked(c.header);
        EXPECT_EQ(column(2), c.drivers) << c.header;
        EXPECT_EQ(column(0), c.marks) << c.header;
        EXPECT_EQ(window.dialogs().texts().size(), c.header == 1 ? 1 : 0);
    }
}

TEST_F(ClassListWindow, EmptyClassLeavesBlankRows) {
    // Class 5 has nobody. The grid keeps its four rows, but blank, and the list is empty.
    Form12->classChosen(5);
    EXPECT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(column(1), QStringList({"", "", "", ""}));
    EXPECT_EQ(Form12->ListBox1->count(), 0);
    EXPECT_EQ(Form12->Label11->Caption(), "zu Klasse 5 erfasst:");
}

TEST_F(ClassListWindow, StartNumberTypedIntoTheGridIsWrittenOnEnter) {
    clickCell(1, 1);
    // Clicking a cell turns KeyPreview off. Return then reaches the grid's editor instead of the
    // window.
    EXPECT_FALSE(Form12->KeyPreview());  // Enter belongs to the grid now
    // The key that opens the editor is its first character, and one more '4' makes 44 for Berg,
    // driver 2, in row 1.
    QTest::keyClick(&grid(), '4');       // opens the cell's editor
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(numbersOfClass(2).at(2), 44);
    EXPECT_EQ(grid().currentRow(), 2);
    // Enter on an unedited row writes its number as it stands, repeat or not.
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(numbersOfClass(2).at(4), 7);
    EXPECT_EQ(grid().currentRow(), 3);
    // Leaving the grid gives Return back to the window.
    Form12->ComboBox1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Form12->KeyPreview());
}

// Times are stored by start number: 0 and a number given in the day (also
// in another class) are refused with a message, and the grid shows again
// what the table holds.
TEST_F(ClassListWindow, StartNumberZeroOrGivenInTheDayIsRefusedInTheGrid) {
    // Each number is a single key, which opens the editor holding just that digit. After each
    // refusal the table is unchanged, and the grid again shows 5, 7, 7, 9.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Startnummer 0 ist nicht zulässig: nur Nummern ab 1."},
        {"5", "Starnummer 5 bereits vergeben!"},
        {"9", "Starnummer 9 bereits vergeben!"},
    };
    const std::map<int, int> before = numbersOfClass(2);
    for (const auto& [typed, message] : cases) {
        window.dialogs().clear();
        clickCell(1, 1);
        QTest::keyClick(&grid(), typed[0]);  // opens the cell's editor with the key
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(window.dialogs().texts().value(0), message) << typed;
        EXPECT_EQ(numbersOfClass(2), before) << typed;
        EXPECT_EQ(column(1), QStringList({"5", "7", "7", "9"})) << typed;
    }
}

TEST_F(ClassListWindow, DeleteAnsweredNoKeepsTheParticipantAndRelists) {
    clickCell(0, 2);
    window.dialogs().clear();
    window.dialogs().answerNext(ui::Answer::No);
    popup("Teilnehmer aus Tageswertung löschen");
    // The first box asks for the delete. The second comes from listing the class again, which
    // still has its repeated 7.
    EXPECT_EQ(window.dialogs().texts().value(0), "Sie löschen Startnr 5 - Zander Max\n\r aus der Tageswertung!! ");
    EXPECT_EQ(window.dialogs().texts().value(1), "Startnr. 7,  doppelt erfasst!");  // re-listed
    EXPECT_EQ(numbersOfClass(2).size(), 4u);
}

// With repeated numbers the delete must take only the chosen participant,
// not everyone holding his number in any class.
TEST_F(ClassListWindow, DeleteOfARepeatedNumberTakesOnlyTheChosenRow) {
    // Row 2 is Moser, driver 4. Berg keeps his 7 in class 2, and so does driver 5 in class 3.
    clickCell(2, 2);
    window.dialogs().answerNext(ui::Answer::Yes);
    popup("Teilnehmer aus Tageswertung löschen");
    EXPECT_EQ(numbersOfClass(2), (std::map<int, int>{{1, 9}, {2, 7}, {3, 5}}));
    EXPECT_EQ(numbersOfClass(3), (std::map<int, int>{{5, 7}}));
    EXPECT_EQ(column(1), QStringList({"5", "7", "9"}));
}

TEST_F(ClassListWindow, MarkedParticipantsMoveToAnotherClass) {
    // Clicking Zander marks list entry 0. Entry 3, Albers with 9, is added before the button for
    // class 3 moves both.
    clickCell(0, 2);
    window.dialogs().clear();
    popup("Teilnehmer in andere Klasse verschieben");
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Markieren Sie ALLE Teilnehmer, welche \n\rin eine andere "
                                                    "Klasse verschoben werden sollen.."});
    EXPECT_TRUE(Form12->ListBox1->isVisible());
    EXPECT_FALSE(grid().isVisible());
    EXPECT_TRUE(Form12->ListBox1->Selected(0));
    Form12->ListBox1->setSelected(3, true);
    QTest::mouseClick(Form12->moveButtons[2], Qt::LeftButton);
    EXPECT_EQ(pub_klasse, 3);
    EXPECT_EQ(Form12->Label11->Caption(), "zu Klasse 3 erfasst:");
    EXPECT_EQ(numbersOfClass(3), (std::map<int, int>{{1, 9}, {3, 5}, {5, 7}}));
    EXPECT_TRUE(grid().isVisible());
    EXPECT_FALSE(Form12->ListBox1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Form12->ComboBox1);
}

TEST_F(ClassListWindow, ClearedNumbersAreAllMarkedAtTheNextCheck) {
    window.dialogs().clear();
    // All four numbers become 0, while class 3 keeps its 7. The next check with BitBtn1 marks
    // every row and lists 0 four times.
    popup("Startnummern der Klasse löschen");
    EXPECT_TRUE(window.dialogs().texts().isEmpty());  // listed by name
    EXPECT_EQ(column(1), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(numbersOfClass(3), (std::map<int, int>{{5, 7}}));
    QTest::mouseClick(Form12->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(column(0), QStringList(4, "   !!"));
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnr. 0, 0, 0, 0,  doppelt erfasst!"});
}

TEST_F(ClassListWindow, PressOnARowShowsThatDriver) {
    // Row 0 is Zander, driver 3. The window caption shows his driver number, and auswahlZeile
    // reads 1 for that row.
    clickCell(0, 3);
    EXPECT_EQ(Form12->Label1->Caption(), "Zander");
    EXPECT_EQ(Form12->Label7->Caption(), "interne Nr.: 3");
    EXPECT_EQ(Form12->Label8->Caption(), "ClubNr.: 1");
    EXPECT_EQ(Form12->Caption(), "3");
    EXPECT_EQ(Form12->auswahlZeile, 1);
}

TEST_F(ClassListWindow, DoubleClickOnTheSurnameOpensTheMarkedParticipantsDriver) {
    // The double-click opens the driver marked in the list, not the one in the grid, so the dialog
    // shows Albers, driver 1.
    Form12->ListBox1->setItemIndex(3);  // 9, Albers
    QTest::mouseDClick(Form12->ComboBox1->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(Form27->isVisible());
    EXPECT_EQ(Form27->Edit2->Text(), "Albers");
    EXPECT_EQ(Form27->Label9->Caption(), "1");
    Form27->Hide();
}

// Start number 7 is Berg's and Moser's: the chosen row's driver opens.
TEST_F(ClassListWindow, CorrectingARepeatedStartNumberOpensTheChosenDriver) {
    // Both rows hold 7, and Moser is taken before Berg. A lookup by start number alone would open
    // the same driver in both rounds. List index and grid row name the same participant because
    // both are in number order.
    const struct {
        int row;
        const char* name;
    } cases[] = {{2, "Moser"}, {1, "Berg"}};
    for (const auto& c : cases) {
        clickCell(c.row, 2);
        popup("Teilnehmer-Daten berichtigen");
        EXPECT_TRUE(Form27->isVisible());
        EXPECT_EQ(Form27->Edit2->Text(), c.name);
        Form27->Hide();
        Form12->ListBox1->setItemIndex(c.row);  // the same participant in the marking list
        QTest::mouseDClick(Form12->ComboBox1->lineEdit(), Qt::LeftButton);
        EXPECT_EQ(Form27->Edit2->Text(), c.name);
        Form27->Hide();
    }
}

TEST_F(ClassListWindow, PanelsKeepTheirDistanceToTheBottomEdge) {
    // At both heights each panel is shorter than the window by its own fixed amount.
    for (int h : {700, 820}) {
        Form12->resize(Form12->width(), h);
        QApplication::processEvents();
        EXPECT_EQ(Form12->PANX->height(), Form12->height() - 276);
        EXPECT_EQ(Form12->ListBox1->height(), Form12->height() - 308);
        EXPECT_EQ(Form12->Panel2->height(), Form12->height() - 350);
    }
}

TEST_F(ClassListWindow, DrawWindowTakesTheClassList) {
    // Button4 hands class 2's list to the draw window. Its first row has start number 5, an empty
    // column 1, Zander Max and driver number 3.
    QTest::mouseClick(Form12->Button4, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    QTableWidget& drawGrid = *Form2->StringGrid1;
    ASSERT_EQ(drawGrid.rowCount(), 4);
    EXPECT_EQ(drawGrid.item(0, 0)->text(), "5");
    EXPECT_EQ(drawGrid.item(0, 1)->text(), "");
    EXPECT_EQ(drawGrid.item(0, 2)->text(), "Zander Max");
    EXPECT_EQ(drawGrid.item(0, 4)->text(), "3");
    EXPECT_EQ(Form2->Label2->Caption(), "Klasse 2");
    EXPECT_EQ(Form2->Edit1->Text(), "1");  // class 1 is empty
}

}  // namespace
