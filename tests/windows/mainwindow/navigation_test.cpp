// The main window worked by mouse over a temporary event folder: clicks on
// the lines of the three lists, the class and view choosers, the hover
// feedback and the labels of the shown participant.
#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "tests/support/mainfixture.h"
#include "windows/classchange/classchangedialog.h"
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/startnumberchange/startnumberchangedialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

using mainfixture::Participant;

// Training is 30, run 2 is 41 and run 1 is 40 plus start number / 100 (11 gives 40.11), so the run
// 1 times differ and follow the start numbers. zeitgleich copies run 1.
Participant finished(int startnr, const char* name, double gesamt, int klasse = 1) {
    Participant p;
    p.startnr = startnr;
    p.klasse = klasse;
    p.name = QString::fromUtf8(name);
    p.vorname = QStringLiteral("Jörg");
    p.training = p.traing = 30;
    p.zeit1 = p.lauf_1 = 40 + startnr / 100.0;
    p.zeit2 = p.lauf_2 = 41;
    p.gesamt = gesamt;
    p.zeitgleich = p.lauf_1;
    return p;
}

// Only start number, class and names are set, with no times. In the class 1 view, participant 18
// is the single line of ListBox2.
Participant fresh(int startnr, const char* name, int klasse = 1) {
    Participant p;
    p.startnr = startnr;
    p.klasse = klasse;
    p.name = QString::fromUtf8(name);
    p.vorname = QStringLiteral("Jörg");
    return p;
}

// Class 1, total view: five rows, the blank separator, a sixth row and a
// participant taken out of the scoring ("--."); one still to drive.
// Class 3: one with a total, one with training only.
std::vector<Participant> raceDay() {
    // Class 1 holds 11 to 17 with totals and the still-to-drive 18, so the total view shows seven
    // participants plus the blank separator, 8 lines. Graf (17) gives the "--." line.
    return {finished(11, "Adler", 80),
            finished(12, "Bauer", 81),
            finished(13, "Christ", 82),
            finished(14, "Dorn", 83),
            finished(15, "Ernst", 84),
            finished(16, "Fuchs", 85),
            finished(17, "Graf", 9998),
            fresh(18, "Haas"),
            finished(31, "Igel", 90, 3),
            [] {
                // Jung gets a training result only. Class 3 therefore lists two training results,
                // and Jung stays in its still-to-drive list.
                Participant p = fresh(32, "Jung", 3);
                p.training = p.traing = 33;
                return p;
            }()};
}

// The participant shown on the main window and the current start number.
struct Shown {
    // Compared as a whole through the defaulted ==, so one check covers the fields, pub_startnr
    // and pub_platzwahl together.
    QString edit1, label1, label8;
    int startnr, platzwahl;
    bool operator==(const Shown&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup in the namespace of Shown and uses it to print
// readable mismatches.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.edit1.toStdString() << ", " << s.label1.toStdString() << ", " << s.label8.toStdString() << ", "
        << s.startnr << ", " << s.platzwahl << "}";
}

class Navigation : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp skips the test body, so no test runs on a window that never
        // became active.
        ASSERT_TRUE(window.showActive());
        // The picture over the standings goes away under the mouse.
        hover(form.Image1);
    }

    // A list box takes mouse events on its viewport, not on the list widget itself.
    static void hover(ui::ListBox* box) { hover(box->viewport()); }
    // Sends a synthesized mouse move at the widget's centre straight to the widget through
    // sendEvent, so only that widget's handlers see it.
    static void hover(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, widget->rect().center(), widget->mapToGlobal(widget->rect().center()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Clicks the centre of the line's rectangle on the viewport. A failed ASSERT here returns only
    // from the helper, and the calling test goes on.
    static void clickLine(ui::ListBox* box, int row) {
        ASSERT_LT(row, box->count());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->lineRect(row).center());
    }
    Shown shown() const {
        return {form.Edit1->Text(), form.Label1->Caption(), form.Label8->Caption(), pub_startnr, pub_platzwahl};
    }
    // What a load of the given participant shows: the number in Edit1 and Label8, and "Jörg
    // <name>" in Label1.
    static Shown loaded(int startnr, const char* name, int platzwahl) {
        const QString nr = QString::number(startnr);
        return {nr, QStringLiteral("Jörg ") + QString::fromUtf8(name), nr, startnr, platzwahl};
    }
    // Reads the whole protocol log on each call. Tests compare the counts of one message before
    // and after a click.
    static QString errorLog() { return mainfixture::readLog(logs::protocolLogPath()); }
    QStringList lines(ui::ListBox* box) const { return box->Items().all(); }

    mainfixture::MainWindow window{raceDay()};
    TForm1& form = window.form();
};

TEST_F(Navigation, ClickOnEachKindOfStandingsLine) {
    ASSERT_EQ(form.ListBox1->Items().text(5), " ");
    ASSERT_TRUE(form.ListBox1->Items().text(7).startsWith("\t--.\t17\t"));
    struct Case {
        int row;
        std::optional<Shown> loads;  // nothing: the click changes nothing and is logged
    };
    const Case cases[] = {
        {0, loaded(11, "Adler", 1)}, {6, loaded(16, "Fuchs", 6)},  {5, std::nullopt},
        {7, std::nullopt},           {2, loaded(13, "Christ", 3)},
    };
    const QString error = QStringLiteral("Fehler 301 - lb1klick - Auslesen der Startnr aus Klassenanzeige");
    for (const Case& c : cases) {
        const Shown before = shown();
        const int logged = int(errorLog().count(error));
        clickLine(form.ListBox1, c.row);
        // With no participant expected, value_or(before) makes the check require the state from
        // before the click.
        EXPECT_EQ(shown(), c.loads.value_or(before)) << "row " << c.row;
        EXPECT_EQ(errorLog().count(error), logged + (c.loads ? 0 : 1)) << "row " << c.row;
    }
    EXPECT_TRUE(form.Edit1->hasFocus());
}

TEST_F(Navigation, ClickInTheOverallListLoadsButNotOnTheHeading) {
    const QString error = QStringLiteral("Fehler 303 - lb3klick - Auslesen der Startnr aus Klassenanzeige");
    ASSERT_TRUE(form.ListBox3->Items().text(0).startsWith("Pl\tNr\t"));
    clickLine(form.ListBox3, 2);
    // The expected placing is taken from pub_platzwahl itself, so only the participant is checked
    // here.
    EXPECT_EQ(shown(), loaded(12, "Bauer", pub_platzwahl));
    const Shown before = shown();
    clickLine(form.ListBox3, 0);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(errorLog().count(error), 1);
    // The row taken out of the scoring is the last; it names its participant.
    clickLine(form.ListBox3, form.ListBox3->count() - 1);
    EXPECT_EQ(form.Label8->Caption(), "17");
    EXPECT_TRUE(form.Edit1->hasFocus());
}

// CheckBox1 is cleared and the info screen runs get "0:30,00" first, so the test can see the click
// leave the box unchecked and empty those texts.
TEST_F(Navigation, ClickInTheStillToDriveListLoadsAndClearsTheInfoRuns) {
    ASSERT_EQ(form.ListBox2->count(), 1);
    form.CheckBox1->setChecked(false);
    for (ui::Label* l : {Form6->Label4, Form6->Label5, Form6->Label6}) l->setCaption("0:30,00");
    clickLine(form.ListBox2, 0);
    EXPECT_EQ(form.Edit1->Text(), "18");
    EXPECT_EQ(form.Label8->Caption(), "18");
    EXPECT_EQ(pub_pnmr, 1018);
    for (ui::Label* l : {Form6->Label4, Form6->Label5, Form6->Label6}) EXPECT_EQ(l->Caption(), "");
    EXPECT_TRUE(form.Edit1->hasFocus());
    EXPECT_EQ(form.Edit1->selectedText(), "18");
    EXPECT_FALSE(form.CheckBox1->isChecked());  // not again without a timing device
}

TEST_F(Navigation, PickFromTheStillToDriveListWithTheDeviceConnectedTurnsFullAutomaticOn) {
    form.Timer3->stop();  // no reconnect of the default device meanwhile
    // A FakeComm device makes ComPort1 report itself connected. That connection is what lets the
    // pick from ListBox2 turn CheckBox1 on.
    form.ComPort1->SetDevice(std::make_unique<comm::FakeComm>());
    form.ComPort1->Open();
    ASSERT_TRUE(form.ComPort1->Connected());
    form.CheckBox1->setChecked(false);
    clickLine(form.ListBox2, 0);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.Label8->Caption(), "18");
    form.ComPort1->Close();
}

TEST_F(Navigation, ClassChooserKeepsTheViewAndTheMenuShowsTotals) {
    // Training view of class 1 first.
    hover(form.Label2);
    // Hovering Label2 opens the view chooser (Panel17), and Panel18 picks the training view.
    ASSERT_TRUE(form.Panel17->isVisible());
    QTest::mouseClick(form.Panel18, Qt::LeftButton);
    ASSERT_EQ(pub_sortfeld, "traing");

    // Hovering Label3 opens the class chooser (Panel11). Panel14 picks class 3 and closes the
    // chooser.
    hover(form.Label3);
    EXPECT_TRUE(form.Panel11->isVisible());
    QTest::mouseClick(form.Panel14, Qt::LeftButton);
    EXPECT_FALSE(form.Panel11->isVisible());
    EXPECT_EQ(pub_klasse, 3);
    EXPECT_EQ(pub_sortfeld, "traing");
    EXPECT_EQ(form.Label3->Caption(), "Klasse 3");
    EXPECT_EQ(form.Label2->Caption(), "Trainingsergebnis:");
    ASSERT_EQ(form.ListBox1->count(), 2);  // both of class 3 have a training result
    // The third tab field of a standings line is the start number, so 31 (Igel) comes first.
    EXPECT_EQ(form.ListBox1->Items().text(0).section('\t', 2, 2), "31");
    EXPECT_EQ(lines(form.ListBox2).size(), 1);
    EXPECT_TRUE(lines(form.ListBox2).first().startsWith("32\t"));

    // The F1 menu choice switches to the total view as well as to class 1. The list then shows 8
    // lines: seven participants and the separator.
    QTest::keyClick(form.Edit1, Qt::Key_F1);  // "Anzeige" > "Klasse 1"
    EXPECT_EQ(pub_klasse, 1);
    EXPECT_EQ(pub_sortfeld, "gesamt");
    EXPECT_EQ(form.Label3->Caption(), "Klasse 1");
    EXPECT_EQ(form.Label2->Caption(), "vorläufiges Gesamtergebnis");
    EXPECT_EQ(form.ListBox1->count(), 8);
    EXPECT_TRUE(form.Label19->isVisible());  // the total column
}

// A click closes the view chooser, so each case hovers Label2 again first. The run 1 column
// (Label17) shows from the run 1 view on, the total column (Label19) only in the total view. The
// info screen repeats the heading with " Klasse 1".
TEST_F(Navigation, ViewChooserRefillsWithItsHeading) {
    struct Case {
        // A pointer to member lets one table name a panel of whichever window the fixture built.
        ui::Panel* TForm1::*panel;
        const char* heading;
        const char* sortfeld;
        int lines;  // class 1
        bool run1Column, totalColumn;
    };
    const Case cases[] = {
        {&TForm1::Panel18, "Trainingsergebnis:", "traing", 8, false, false},
        {&TForm1::Panel19, "Zwischenstand nach Lauf 1:", "lauf_1", 8, true, false},
        {&TForm1::Panel20, "Vorläufiges Gesamtergebnis", "gesamt", 8, true, true},
    };
    for (const Case& c : cases) {
        hover(form.Label2);
        ASSERT_TRUE(form.Panel17->isVisible()) << c.heading;
        QTest::mouseClick(form.*c.panel, Qt::LeftButton);
        EXPECT_FALSE(form.Panel17->isVisible()) << c.heading;
        EXPECT_EQ(form.Label2->Caption(), QString::fromUtf8(c.heading));
        EXPECT_EQ(pub_listtitel, QString::fromUtf8(c.heading));
        EXPECT_EQ(pub_sortfeld, c.sortfeld);
        EXPECT_EQ(form.ListBox1->count(), c.lines) << c.heading;
        EXPECT_EQ(form.Label17->isVisible(), c.run1Column) << c.heading;
        EXPECT_EQ(form.Label19->isVisible(), c.totalColumn) << c.heading;
        EXPECT_EQ(Form6->Label22->Caption(), QString::fromUtf8(c.heading) + " Klasse 1");
    }
}

// Every hovered label turns bold and underlined with a pointing-hand cursor. Four of them put
// their hint into Label53, while Label5 leaves the hint as it was.
TEST_F(Navigation, HoverMarksTheLabelUnderTheMouse) {
    struct Case {
        ui::Label* TForm1::*label;
        const char* hint;  // nullptr: the hint line stays
    };
    const Case cases[] = {
        {&TForm1::Label1, "Personendaten berichtigen.."},
        {&TForm1::Label4, "Anderen Club zuweisen..."},
        {&TForm1::Label33, "Teilnehmer in andere Klasse verschieben.."},
        {&TForm1::Label8, "Andere Startnummer zuweisen.."},
        {&TForm1::Label5, nullptr},
    };
    for (const Case& c : cases) {
        ui::Label* label = form.*c.label;
        const QString hintBefore = form.Label53->Caption();
        hover(label);
        EXPECT_TRUE(label->font().underline()) << c.hint;
        EXPECT_TRUE(label->font().bold()) << c.hint;
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor) << c.hint;
        EXPECT_EQ(form.Label53->Caption(), c.hint ? QString::fromUtf8(c.hint) : hintBefore);
    }
    // Moving on to the name label takes the underline from club and class.
    hover(form.Label1);
    EXPECT_FALSE(form.Label4->font().underline());
    EXPECT_FALSE(form.Label33->font().underline());
    // Label8 keeps its underline when the mouse moves on to Label1.
    EXPECT_TRUE(form.Label8->font().underline());
    // Leaving for the name panel takes it from all of them and empties the hint.
    hover(form.panel_name);
    for (ui::Label* l : {form.Label1, form.Label4, form.Label8, form.Label5, form.Label33}) {
        EXPECT_FALSE(l->font().underline()) << l->Caption().toStdString();
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_EQ(form.Label53->Caption(), "");
}

// The hovered choice turns yellow and the others go back to button face, in the class chooser and
// in the view chooser alike.
TEST_F(Navigation, HoverOverTheChoosers) {
    hover(form.Label3);
    hover(form.Panel14);
    for (ui::Panel* p : {form.Panel12, form.Panel13, form.Panel14, form.Panel15, form.Panel16, form.Panel21})
        EXPECT_EQ(p->Color(), p == form.Panel14 ? ui::clYellow : ui::clBtnFace);
    hover(form.Panel21);
    EXPECT_EQ(form.Panel14->Color(), ui::clBtnFace);
    EXPECT_EQ(form.Panel21->Color(), ui::clYellow);
    // Coming back to the class label resets the colours.
    hover(form.Label3);
    EXPECT_EQ(form.Panel21->Color(), ui::clBtnFace);

    hover(form.Label2);
    hover(form.Panel19);
    EXPECT_EQ(form.Panel19->Color(), ui::clYellow);
    EXPECT_EQ(form.Panel18->Color(), ui::clBtnFace);
    EXPECT_TRUE(form.Label2->font().underline());
    // The mouse on the list closes both choosers.
    hover(form.Label3);
    hover(form.ListBox1);
    EXPECT_FALSE(form.Panel11->isVisible());
    EXPECT_FALSE(form.Panel17->isVisible());
    EXPECT_FALSE(form.Label2->font().underline());
    EXPECT_FALSE(form.Label3->font().underline());
}

// A click on a text of the window (here the right-click that opens the
// scoring popup on the shown name) must not take the keyboard away from the
// start-number field: the operator types the next start number at once.
TEST_F(Navigation, RightClickOnTheShownNameLeavesTheKeysInTheStartNumberField) {
    // Loads participant 11 first, so Label1 shows a name for the popup.
    clickLine(form.ListBox1, 0);
    ui::setFocus(form.Edit1);
    ASSERT_TRUE(form.Edit1->hasFocus());
    // The click gives the label its press and release. The context-menu request is sent separately
    // to open PopupMenu3.
    QTest::mouseClick(form.Label1, Qt::RightButton);
    const QPoint at = form.Label1->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, form.Label1->mapToGlobal(at));
    QApplication::sendEvent(form.Label1, &request);
    EXPECT_TRUE(form.PopupMenu3->isVisible());
    // The popup is closed before the focus is read, so the check sees where the keys go
    // afterwards.
    form.PopupMenu3->close();
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, form.Edit1) << "focus on " << (focused ? focused->metaObject()->className() : "nothing");
}

TEST_F(Navigation, PictureGivesWayToTheStandings) {
    // The hover in SetUp has hidden Panel5, and ListBox1 shows all 8 lines of class 1.
    EXPECT_FALSE(form.Panel5->isVisible());
    EXPECT_EQ(form.ListBox1->count(), 8);
}

TEST_F(Navigation, LabelsOfTheShownParticipantOpenTheirDialogs) {
    // Loads participant 11 so the labels belong to a shown participant. Each dialog is hidden
    // before the next click, so each visibility check reflects only its own click.
    clickLine(form.ListBox1, 0);
    ASSERT_EQ(form.Label8->Caption(), "11");
    QTest::mouseClick(form.Label8, Qt::LeftButton);
    EXPECT_TRUE(Form15->isVisible());
    Form15->Hide();
    QTest::mouseClick(form.Label4, Qt::LeftButton);
    EXPECT_TRUE(Form16->isVisible());
    Form16->Hide();
    QTest::mouseClick(form.Label33, Qt::LeftButton);
    EXPECT_TRUE(Form17->isVisible());
    Form17->Hide();
}

}  // namespace
