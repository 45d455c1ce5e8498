// The start-number draw window opened from the participant entry: the
// candidate block, drawing, hand corrections and writing, worked with the
// mouse.
#include "windows/startnumberdraw/startnumberdrawwindow.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/participantentry/participantentrywindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

using mainfixture::Participant;

// Builds one row per start number in a class. pnmr is klasse * 100 + number, so class 3's 31 gets
// 331 and no two rows share a pnmr.
std::vector<Participant> numbered(int klasse, const std::vector<int>& startnrs) {
    std::vector<Participant> rows;
    for (int n : startnrs) {
        Participant p;
        p.klasse = klasse;
        p.startnr = n;
        p.name = QStringLiteral("Fahrer%1").arg(n);
        p.vorname = QStringLiteral("Max");
        p.pnmr = klasse * 100 + n;
        rows.push_back(p);
    }
    return rows;
}

// Joins the groups in the given order, so class 2 is stored before class 3 and before any extra
// rows.
std::vector<Participant> concat(std::initializer_list<std::vector<Participant>> parts) {
    std::vector<Participant> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Class 2 ends at 20; the drawn class is class 3.
class DrawWindow : public ::testing::Test {
  protected:
    // By default class 2 holds 19 and 20 and class 3 holds 31 to 34. Subclasses pass other class-3
    // numbers, or extra rows that hold a number of another class.
    explicit DrawWindow(const std::vector<int>& class3 = {31, 32, 33, 34}, const std::vector<Participant>& more = {})
        : window(concat({numbered(2, {19, 20}), numbered(3, class3), more})) {}
    // Makes class 3 current, opens the participant entry, and opens the draw window through its
    // Button4. Form2 reads the time through utcClock; a fixed time keeps every run alike. Messages
    // from opening are cleared, so each test sees only its own.
    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        pub_klasse = 3;
        Form12->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form12));
        Form2->utcClock = [] { return QTime(10, 15, 30, 250); };
        QTest::mouseClick(Form12->Button4, Qt::LeftButton);
        ASSERT_TRUE(Form2->isVisible());
        window.dialogs().clear();
    }
    void TearDown() override {
        // Clearing notWritten before hiding keeps the unwritten-numbers question, which
        // ClosingUnwrittenAsksAndWritesOnYes shows Close asks, from being asked during teardown.
        Form2->notWritten = 0;
        Form2->Hide();
        Form12->Hide();
    }

    QTableWidget& grid() { return *Form2->StringGrid1; }
    // Reads one grid column top to bottom. A cell without an item reads as "", so an emptied cell
    // and a never-filled cell compare the same.
    QStringList column(int c) {
        QStringList texts;
        for (int r = 0; r < grid().rowCount(); ++r) texts << (grid().item(r, c) ? grid().item(r, c)->text() : "");
        return texts;
    }
    QStringList candidates() { return Form2->ListBox1->Items().all(); }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Drags between cell centres as a press on one cell and a release on another, on the viewport
    // where the grid takes its mouse events.
    QPoint cellCenter(int row, int column) { return grid().visualRect(grid().model()->index(row, column)).center(); }
    void dragCell(int fromRow, int fromColumn, int toRow, int toColumn) {
        QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, cellCenter(fromRow, fromColumn));
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, cellCenter(toRow, toColumn));
    }
    // Start numbers of class 3, ascending.
    std::vector<int> class3() {
        // Reads the stored numbers straight from the folder, so the checks see what was written
        // and not what the grid shows. Sorting makes the order of the drawn numbers irrelevant.
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        dbase::TQuery q(db);
        dbase::setSql(q, "select startnr from teilnehmer where klasse = 3 order by startnr");
        q.Open();
        std::vector<int> numbers;
        for (; !q.Eof(); q.Next()) numbers.push_back(int(q.FieldByName("startnr").AsInteger()));
        return numbers;
    }

    mainfixture::MainWindow window;
};

TEST_F(DrawWindow, BlockFollowsTheClassBelowAndIsDrawnIntoTheNewColumn) {
    EXPECT_EQ(Form2->Label2->Caption(), "Klasse 3");
    // 21 is one past 20, the highest number of class 2, the class below.
    EXPECT_EQ(Form2->Edit1->Text(), "21");
    EXPECT_EQ(column(0), QStringList({"31", "32", "33", "34"}));
    EXPECT_FALSE(Form2->Button1->isEnabled());
    click(Form2->Button3);
    // Button3 builds the block: four participants give four numbers counting up from 21.
    EXPECT_EQ(candidates(), QStringList({"21", "22", "23", "24"}));
    EXPECT_TRUE(Form2->Button1->isEnabled());
    EXPECT_TRUE(Form2->Button4->isEnabled());
    click(Form2->Button1);
    EXPECT_EQ(column(0), QStringList(4, ""));
    QStringList drawn = column(1);
    // The draw's order is not fixed, so only the set of numbers is checked.
    drawn.sort();
    EXPECT_EQ(drawn, QStringList({"21", "22", "23", "24"}));
    EXPECT_EQ(candidates(), QStringList({"21", "22", "23", "24"}));
    // Drawn but not yet written; Button2 then writes and closes.
    EXPECT_EQ(Form2->notWritten, 1);
    click(Form2->Button2);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(class3(), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

// By keys alone: Enter in the first number moves to "OK", and Enter on
// each focused button presses it: "OK", "Auslosung", "übernehmen".
TEST_F(DrawWindow, DrawnAndWrittenByEnterAlone) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    ui::setFocus(Form2->Edit1);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->Edit1->hasFocus(); }, 2000));
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    // Each Return moves focus along Edit1, Button3 ("OK"), Button1 ("Auslosung") and Button2
    // ("übernehmen"), pressing each button on the way.
    enter();
    EXPECT_EQ(QApplication::focusWidget(), Form2->Button3);
    enter();
    EXPECT_EQ(candidates(), QStringList({"21", "22", "23", "24"}));
    EXPECT_EQ(QApplication::focusWidget(), Form2->Button1);
    enter();
    EXPECT_EQ(QApplication::focusWidget(), Form2->Button2);
    enter();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(class3(), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
}

TEST_F(DrawWindow, EnterInTheFirstNumberBuildsTheBlock) {
    struct Case {
        QString first;
        QStringList candidates;
        bool error;
    };
    // "40" yields four numbers from 40. Empty or non-numeric text is reported with an "ERROR: "
    // message and leaves no candidates.
    const Case cases[] = {{"40", {"40", "41", "42", "43"}, false}, {"", {}, true}, {"x1", {}, true}};
    for (const Case& c : cases) {
        // Cleared per case so value(0) is this case's message, or empty when none came.
        window.dialogs().clear();
        Form2->Edit1->setText(c.first);
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        EXPECT_EQ(candidates(), c.candidates) << c.first.toStdString();
        EXPECT_EQ(window.dialogs().texts().value(0).startsWith("ERROR: "), c.error) << c.first.toStdString();
    }
}

TEST_F(DrawWindow, ZuteilungPutsTheNumbersIntoTheCurrentColumn) {
    click(Form2->Button3);
    // Button4 places the block into column 0 in place of the old numbers and leaves column 1
    // empty; this differs from the draw, which uses column 1.
    click(Form2->Button4);
    QStringList assigned = column(0);
    assigned.sort();
    EXPECT_EQ(assigned, QStringList({"21", "22", "23", "24"}));
    EXPECT_EQ(column(1), QStringList(4, ""));
    click(Form2->Button2);
    EXPECT_EQ(class3(), (std::vector<int>{21, 22, 23, 24}));
}

TEST_F(DrawWindow, TakingTheLastCandidateOutAppendsTheNextNumber) {
    click(Form2->Button3);
    // Removing 24, the last of 21 to 24, keeps the block at four by appending 25, the number after
    // the highest left.
    Form2->ListBox1->setItemIndex(3);
    for (QAction* a : Form2->PopupMenu1->actions())
        if (a->text() == "löschen") a->trigger();
    EXPECT_EQ(candidates(), QStringList({"21", "22", "23", "25"}));
}

TEST_F(DrawWindow, DropOnAFilledCurrentNumberIsRefused) {
    click(Form2->Button3);
    click(Form2->Button4);
    const QStringList before = column(0);
    // Row 1's current number is filled after the assignment, so the drop is refused with a message
    // and the column stays unchanged.
    dragCell(0, 0, 1, 0);
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Bitte Rückführungen von Nummern nur in leeres Feld"});
    EXPECT_EQ(column(0), before);
}

TEST_F(DrawWindow, RowEmptiedByDraggingBlocksWriting) {
    click(Form2->Button3);
    click(Form2->Button1);
    const QString moved = grid().item(0, 1)->text();
    // After the draw column 0 is empty, so moving row 0's drawn number into row 1's current cell
    // is allowed. Row 0 is left without any number.
    dragCell(0, 1, 1, 0);
    EXPECT_EQ(grid().item(1, 0)->text(), moved);
    EXPECT_EQ(grid().item(0, 1)->text(), "");
    EXPECT_EQ(Form2->Caption(), "");  // the target cell's value
    click(Form2->Button2);
    // Writing is refused while a row has no number. The window stays open and class 3 keeps 31 to
    // 34.
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Alle Startnummer müssen vergeben werden"});
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(class3(), (std::vector<int>{31, 32, 33, 34}));
}

TEST_F(DrawWindow, ClosingUnwrittenAsksAndWritesOnYes) {
    struct Case {
        ui::Answer answer;
        std::vector<int> written;
    };
    const Case cases[] = {{ui::Answer::No, {31, 32, 33, 34}}, {ui::Answer::Yes, {21, 22, 23, 24}}};
    for (const Case& c : cases) {
        // The previous case's Close hid the window, so it is opened again from the entry before
        // the next draw.
        if (!Form2->isVisible()) QTest::mouseClick(Form12->Button4, Qt::LeftButton);
        window.dialogs().clear();
        click(Form2->Button3);
        click(Form2->Button1);
        // The answer is queued before Close so the question gets it. No keeps 31 to 34 and Yes
        // writes 21 to 24; in both cases the buttons return to their state before the block.
        window.dialogs().answerNext(c.answer);
        Form2->Close();
        EXPECT_EQ(window.dialogs().texts(),
                  QStringList{"Achtung! Sie haben die vorgeschlagenen Startnummern noch nicht übernommen!!! "
                              "\n\rSoll dies jetzt erfolgen?"});
        EXPECT_EQ(class3(), c.written);
        EXPECT_FALSE(Form2->Button1->isEnabled());
        EXPECT_FALSE(Form2->Button2->isEnabled());
        EXPECT_TRUE(Form2->Button4->isEnabled());
    }
}

class ConflictingDraw : public DrawWindow {
  protected:
    // Class 5 holds 23, which lies inside the block that would run 21 to 24.
    ConflictingDraw() : DrawWindow({31, 32, 33, 34}, numbered(5, {23})) {}
};

TEST_F(ConflictingDraw, NumberOfAnotherClassShortensTheBlock) {
    click(Form2->Button3);
    // Building the block reports the holder of 23 and stops before it, so the block is 21, 22
    // only.
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnr. 23 erfasst in Klasse 5"});
    EXPECT_EQ(candidates(), QStringList({"21", "22"}));
    click(Form2->Button1);
    click(Form2->Button2);
    // Only two rows receive numbers. The rows holding 33 and 34 keep theirs, as the written result
    // shows.
    EXPECT_EQ(class3(), (std::vector<int>{21, 22, 33, 34}));
}

// The rows the shortened block leaves out keep their numbers; when one of
// them equals a drawn number nothing may be written.
class RepeatingDraw : public DrawWindow {
  protected:
    // Class 3 already holds 21, which the shortened block 21, 22 will hand out again.
    RepeatingDraw() : DrawWindow({5, 6, 21, 30}, numbered(5, {23})) {}
};

TEST_F(RepeatingDraw, KeptNumberEqualToADrawnOneIsNotWritten) {
    click(Form2->Button3);
    EXPECT_EQ(candidates(), QStringList({"21", "22"}));
    window.dialogs().clear();
    click(Form2->Button1);
    click(Form2->Button2);
    // 21 would be held twice: once drawn and once kept by a row the block did not reach. Nothing
    // is written and the window stays open.
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Startnr. 21 wäre danach mehrfach vergeben. Bitte vergeben Sie die Nummern neu; es wurde "
                          "nichts gespeichert."});
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(class3(), (std::vector<int>{5, 6, 21, 30}));
}

class SingleParticipant : public DrawWindow {
  protected:
    SingleParticipant() : DrawWindow({31}) {}
};

// With one participant the block is just 21. Neither the draw nor the assignment places it, and
// writing keeps 31.
TEST_F(SingleParticipant, NothingIsPlacedAndHisNumberStays) {
    click(Form2->Button3);
    EXPECT_EQ(candidates(), QStringList({"21"}));
    for (ui::Button* button : {Form2->Button1, Form2->Button4}) {
        click(button);
        EXPECT_EQ(column(0), QStringList({"31"}));
        EXPECT_EQ(column(1), QStringList({""}));
    }
    click(Form2->Button2);
    EXPECT_EQ(class3(), (std::vector<int>{31}));
}

}  // namespace

namespace {

// Class 5 holds 3, so that a block from 1 stops before it.
class ClearedClasses : public DrawWindow {
  protected:
    // 3 lies inside a block starting at 1, which is where the block starts once classes 2 and 3
    // hold only 0s.
    ClearedClasses() : DrawWindow({31, 32, 33, 34}, numbered(5, {3})) {}
    // The class chosen in the entry's chooser, its numbers cleared from the
    // class list's popup menu.
    void clearClass(int klasse) {
        // Class panels are indexed from 0, hence klasse - 1. Clicking one selects that class in
        // the entry window, and the popup action then clears its numbers.
        click(Form12->classPanels[klasse - 1]);
        for (QAction* action : Form12->PopupMenu1->actions())
            if (action->text() == "Startnummern der Klasse löschen") action->trigger();
    }
};

// Cleared numbers are 0, and 0 is no start number: the 0s other classes
// hold after "Startnummern der Klasse löschen", and those the drawn class
// keeps where a shortened block gave it no number, are no repeated number
// that keeps the drawn numbers from being written.
TEST_F(ClearedClasses, ZerosOfClearedClassesAreNoRepeatedNumber) {
    // Hidden first so the later reopening rebuilds the window from the cleared numbers.
    Form2->Hide();
    clearClass(2);
    clearClass(3);
    ASSERT_EQ(class3(), (std::vector<int>{0, 0, 0, 0}));
    QTest::mouseClick(Form12->Button4, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    // With both lower classes at 0 the block starts at 1.
    EXPECT_EQ(Form2->Edit1->Text(), "1");
    window.dialogs().clear();
    click(Form2->Button3);
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnr. 3 erfasst in Klasse 5"});
    EXPECT_EQ(candidates(), QStringList({"1", "2"}));
    window.dialogs().clear();
    click(Form2->Button1);
    click(Form2->Button2);
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
    EXPECT_FALSE(Form2->isVisible());
    // Two rows keep 0 because the shortened block only covers two. Sorted ascending, the 0s come
    // first, and writing still succeeded.
    EXPECT_EQ(class3(), (std::vector<int>{0, 0, 1, 2}));
}

}  // namespace

namespace {

// Long names and a long club name widen the grid's columns past 905
// pixels, and the window with them, but never past the screen: what does
// not fit scrolls.
TEST_F(DrawWindow, AWindowWidenedForItsGridStaysOnTheScreen) {
    // Hidden so that reopening fills the grid from the widened data.
    Form2->Hide();
    {
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        dbase::TQuery q(db);
        dbase::setSql(q, "update clubs set clubname = :n");
        // Every club gets a 60-character name and every driver 40-character names, which widen the
        // columns.
        q.ParamByName("n").setAsString(QString(60, QChar('W')));
        dbase::execute(q);
        dbase::setSql(q, "update fahrer set name = :n, vorname = :n");
        q.ParamByName("n").setAsString(QString(40, QChar('M')));
        dbase::execute(q);
    }
    QTest::mouseClick(Form12->Button4, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    int columns = 0;
    // The sum of the column widths must exceed 905 pixels for the screen limit to matter at all.
    for (int c = 0; c < grid().columnCount(); ++c) columns += grid().columnWidth(c);
    ASSERT_GT(columns, 905);
    const QRect screen = Form2->screen()->availableGeometry();
    // Waits because the window manager may place and size the frame only after showing. On failure
    // the frame's position and size are printed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(Form2->frameGeometry()); }, 2000))
        << Form2->frameGeometry().x() << "," << Form2->frameGeometry().y() << " " << Form2->frameGeometry().width()
        << "x" << Form2->frameGeometry().height();
    // A scroll range above 0 means the grid scrolls what the capped window cannot show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid().horizontalScrollBar()->maximum() > 0; }, 2000));
}

}  // namespace
