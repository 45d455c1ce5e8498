// The participant entry over the program's windows, worked from the
// keyboard: surname, first name, class and start number, then the row as
// another dBase program reads it.
#include "windows/participantentry/participantentrywindow.h"
#include "core/data/mainstate.h"
#include "entry/participant/entrytexts.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using mainfixture::Participant;

std::vector<Participant> numbered(int klasse, int first, int last) {
    std::vector<Participant> rows;
    for (int n = first; n <= last; ++n) {
        Participant p;
        p.startnr = n;
        p.klasse = klasse;
        p.name = QStringLiteral("Fahrer%1").arg(n);
        p.vorname = QStringLiteral("Max");
        rows.push_back(p);
    }
    return rows;
}

std::vector<Participant> concat(std::vector<Participant> a, const std::vector<Participant>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Drivers of the database who are not yet participants (club 1 exists
// whenever one participant does).
void newDrivers(dbase::TDatabase& db) {
    dbase::TQuery q(db);
    const QList<std::pair<int, QString>> drivers = {{21, "Lena"}, {22, "Anna"}};
    for (const auto& [pnmr, vorname] : drivers) {
        dbase::setSql(q,
                      "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, ort, lizenz) "
                      "values (:pnmr, 1, 'w', 'Bauer', :vorname, 'Weg 1', 'Ort', 'L7')");
        q.ParamByName("pnmr").setAsInteger(pnmr);
        q.ParamByName("vorname").setAsString(vorname);
        dbase::execute(q);
    }
}

class ParticipantEntry : public ::testing::Test {
  protected:
    explicit ParticipantEntry(const std::vector<Participant>& day = numbered(1, 1, 12)) : window(day, newDrivers) {}

    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        pub_klasse = 1;
        Form12->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form12));
        window.dialogs().clear();
    }
    void TearDown() override { Form12->Hide(); }

    void type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }
    void enter(QWidget* field, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(field, Qt::Key_Return, mods);
    }
    // Bauer Anna, the first Bauer in first-name order, up to the class
    // field, which is then entered.
    void nameUpToClass() {
        type(Form12->ComboBox1, "Bau");
        enter(Form12->ComboBox1);
        enter(Form12->ComboBox2);
    }
    // The class typed and Enter, then the start number typed and Enter.
    void classAndNumber(const QString& klasse, const QString& startnr) {
        type(Form12->Edit3, klasse);
        enter(Form12->Edit3);
        Form12->Edit4->setText(QString());
        type(Form12->Edit4, startnr);
        enter(Form12->Edit4);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    int rows() { return int(window.folder().readTeilnehmer().size()); }

    mainfixture::MainWindow window;
};

TEST_F(ParticipantEntry, ActivationShowsTheCurrentClassAndStartNumberZero) {
    EXPECT_EQ(Form12->Edit3->Text(), "1");
    EXPECT_EQ(Form12->Edit4->Text(), "0");
    EXPECT_EQ(focused(), Form12->ComboBox1);
    // At 63, 63, or higher where the window would reach below the screen.
    EXPECT_NEAR(Form12->pos().x(), 63, 2);  // the window manager may shift it by its border
    EXPECT_LE(Form12->pos().y(), 63);
    const QRect screen = Form12->screen()->availableGeometry();
    // A window manager adds its frame a moment after the window is shown.
    (void)QTest::qWaitFor([&] { return Form12->frameGeometry().bottom() <= screen.bottom(); }, 2000);
    EXPECT_LE(Form12->frameGeometry().bottom(), screen.bottom());
    EXPECT_LE(Form12->frameGeometry().right(), screen.right());
    EXPECT_EQ(Form12->ComboBox1->itemCount(), 14);  // one surname per driver
}

// Closed and opened again, by the program or by the operator's Esc, the
// window opens where it opened the first time (at 63, 63), whole on the
// screen.
TEST_F(ParticipantEntry, ActivationPutsTheWindowAtTheSamePlaceEveryTime) {
    const QRect screen = Form12->screen()->availableGeometry();
    // A window manager frames the window a moment after it is shown.
    const bool decorated = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto framed = [decorated] { return !decorated || Form12->frameGeometry() != Form12->geometry(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed() && Form12->frameGeometry().topLeft() == QPoint(63, 63); }, 3000))
        << Form12->frameGeometry().x() << "," << Form12->frameGeometry().y();
    const QRect first = Form12->frameGeometry();
    EXPECT_TRUE(screen.contains(first)) << first.bottom();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i % 2)
            QTest::keyClick(Form12->ComboBox2, Qt::Key_Escape);
        else
            Form12->Close();
        ASSERT_TRUE(window.showActive());
        Form12->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form12));
        EXPECT_TRUE(QTest::qWaitFor([&] { return framed() && Form12->frameGeometry() == first; }, 3000))
            << Form12->frameGeometry().x() << "," << Form12->frameGeometry().y() << " "
            << Form12->frameGeometry().width() << "x" << Form12->frameGeometry().height();
    }
}

// The class chooser's six panels are in view without searching for them:
// each inside the window, covered by nothing, and each takes a click.
TEST_F(ParticipantEntry, ClassChooserShowsAllSixClassesWithinTheWindow) {
    const QRect window = Form12->rect();
    const auto uncovered = [&](QWidget* control) {
        const QRect inWindow(control->mapTo(Form12, QPoint(0, 0)), control->size());
        QWidget* underMouse = Form12->childAt(inWindow.center());
        return window.contains(inWindow) && (underMouse == control || control->isAncestorOf(underMouse));
    };
    ASSERT_TRUE(Form12->Panel11->isVisible());
    EXPECT_TRUE(uncovered(Form12->Label21));
    for (int klasse = 1; klasse <= 6; ++klasse) {
        ui::Panel* panel = Form12->classPanels[klasse - 1];
        EXPECT_TRUE(uncovered(panel)) << klasse;
        EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->Caption())) << klasse;
    }
    QTest::mouseClick(Form12->classPanels[5], Qt::LeftButton);
    EXPECT_EQ(pub_klasse, 6);
    EXPECT_EQ(Form12->Label17->Caption(), "6");
    EXPECT_TRUE(Form12->Panel11->isVisible());
    // The class digit sits in its box between the box's two captions.
    const QStringList captions = {"Sie bearbeiten ", "6", "Klasse"};
    QList<const QLabel*> labels = Form12->Label17->parentWidget()->findChildren<const QLabel*>();
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    QStringList inBox;
    for (const QLabel* label : labels) inBox << label->text();
    EXPECT_EQ(inBox, captions);
}

TEST_F(ParticipantEntry, TypedDriverIsEnteredWithClassAndStartNumber) {
    nameUpToClass();
    EXPECT_EQ(Form12->ComboBox1->Text(), "Bauer");
    EXPECT_EQ(Form12->ComboBox2->Text(), "Anna");
    EXPECT_EQ(Form12->Label7->Caption(), "interne Nr.: 22");
    EXPECT_EQ(Form12->Label8->Caption(), "Club-Nr.:   1");
    EXPECT_EQ(Form12->Label6->Caption(), "Lizenz: L7");
    classAndNumber("2", "30");
    EXPECT_EQ(pub_klasse, 2);
    EXPECT_EQ(focused(), Form12->ComboBox1);  // ready for the next driver
    EXPECT_EQ(Form12->Label1->Caption(), "-");
    const mainfixture::DbfRow row = window.folder().readTeilnehmer().at(30);
    EXPECT_EQ(row.value("pnmr").toDouble(), 22);
    EXPECT_EQ(row.value("klasse").toDouble(), 2);
    EXPECT_EQ(row.value("mannum").toDouble(), 1);
    EXPECT_EQ(row.value("lauf_2").toDouble(), 0);
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
    EXPECT_FALSE(Form22->isVisible());
}

TEST_F(ParticipantEntry, FirstNamePicksTheDriverAmongTheSameSurname) {
    type(Form12->ComboBox1, "bau");
    EXPECT_EQ(Form12->ComboBox1->Text(), "Bauer");
    EXPECT_EQ(Form12->ComboBox2->Text(), "Anna");
    EXPECT_EQ(Form12->Label20->Caption(), "22");
    enter(Form12->ComboBox1);
    EXPECT_EQ(Form12->ComboBox2->lines(), QStringList({"Anna", "Lena"}));
    Form12->ComboBox2->setText(QString());
    type(Form12->ComboBox2, "L");
    EXPECT_EQ(Form12->Label20->Caption(), "21");
    enter(Form12->ComboBox2);
    EXPECT_EQ(Form12->Label7->Caption(), "interne Nr.: 21");
    EXPECT_EQ(window.dialogs().beeps(), 0);
}

// A surname chosen with the arrow keys is searched like a typed one: the
// driver number always belongs to the name shown.
TEST_F(ParticipantEntry, SurnameChosenWithTheArrowKeysTakesThatDriver) {
    type(Form12->ComboBox1, "bau");
    EXPECT_EQ(Form12->Label20->Caption(), "22");
    QTest::keyClick(Form12->ComboBox1, Qt::Key_Down);  // the second Bauer: the first in first-name order
    EXPECT_EQ(Form12->Label20->Caption(), "22");
    QTest::keyClick(Form12->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(Form12->ComboBox1->Text(), "Fahrer1");
    EXPECT_EQ(Form12->ComboBox2->Text(), "Max");
    EXPECT_EQ(Form12->Label20->Caption(), "1001");
    QTest::keyClick(Form12->ComboBox1, Qt::Key_Backspace);  // empties the selected name
    EXPECT_EQ(Form12->ComboBox1->Text(), "");
    EXPECT_EQ(Form12->Label20->Caption(), "0");
    EXPECT_EQ(window.dialogs().beeps(), 0);
}

TEST_F(ParticipantEntry, UnknownSurnameOpensTheDriverDatabaseWithTheTypedName) {
    type(Form12->ComboBox1, "Q");
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_TRUE(Form22->isVisible());
    EXPECT_EQ(Form22->Edit2->Text(), "Q");
    EXPECT_EQ(Form22->Edit3->Text(), "");
    Form22->Hide();
}

TEST_F(ParticipantEntry, UnknownFirstNameOpensTheDriverDatabaseWithBothNames) {
    type(Form12->ComboBox1, "bau");
    enter(Form12->ComboBox1);
    Form12->ComboBox2->setText(QString());
    type(Form12->ComboBox2, "X");
    EXPECT_TRUE(Form22->isVisible());
    EXPECT_EQ(Form22->Edit2->Text(), "Bauer");
    EXPECT_EQ(Form22->Edit3->Text(), "X");
    Form22->Hide();
}

TEST_F(ParticipantEntry, EnterInTheClassFieldProposesTheClassesNextNumber) {
    nameUpToClass();
    enter(Form12->Edit3);
    EXPECT_EQ(Form12->Edit4->Text(), "13");
    EXPECT_EQ(Form12->Edit4->selectedText(), "13");
}

TEST_F(ParticipantEntry, StartNumberZeroIsRefused) {
    nameUpToClass();
    classAndNumber("", "0");
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Die StartNr. 0 (Null) ist nicht zulässig!"});
    EXPECT_EQ(focused(), Form12->Edit4);
    EXPECT_EQ(Form12->Edit4->selectedText(), "0");
    EXPECT_EQ(rows(), 12);
}

TEST_F(ParticipantEntry, TakenStartNumberIsRefusedAndTheNextFreeOneOffered) {
    nameUpToClass();
    classAndNumber("", "5");
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnummer 5 ist bereits vergeben!! "});
    EXPECT_EQ(Form12->Edit4->Text(), "13");
    EXPECT_EQ(focused(), Form12->Edit4);
    EXPECT_EQ(rows(), 12);
}

TEST_F(ParticipantEntry, EmptyStartNumberCommitsUnderTheNextNumber) {
    nameUpToClass();
    classAndNumber("", "");
    EXPECT_EQ(window.folder().readTeilnehmer().at(13).value("pnmr").toDouble(), 22);
}

TEST_F(ParticipantEntry, ShiftEnterBackToTheClassCommitsNothing) {
    nameUpToClass();
    enter(Form12->Edit3);
    enter(Form12->Edit4, Qt::ShiftModifier);
    EXPECT_EQ(focused(), Form12->Edit3);
    EXPECT_EQ(rows(), 12);
}

// A class no list shows would hide the participant while his number stays
// taken, and would become the main window's class too: leaving the class
// field with one is refused, the field shows the current class again and
// nothing is entered.
TEST_F(ParticipantEntry, ClassOutsideOneToSixIsRefusedWhenTheFieldIsLeft) {
    for (const QString klasse : {"7", "0", "14", ""}) {
        SCOPED_TRACE(klasse.toStdString());
        ui::setFocus(Form12->ComboBox1);
        nameUpToClass();
        window.dialogs().clear();
        if (klasse.isEmpty())
            QTest::keyClick(Form12->Edit3, Qt::Key_Backspace);
        else
            type(Form12->Edit3, klasse);
        enter(Form12->Edit3);
        EXPECT_EQ(window.dialogs().texts(), QStringList{participant::noSuchClassText(klasse)});
        EXPECT_EQ(focused(), Form12->Edit3);
        EXPECT_EQ(Form12->Edit3->selectedText(), "1");
        EXPECT_EQ(pub_klasse, 1);
        EXPECT_EQ(Form12->Label11->Caption(), "zu Klasse 1 erfasst:");
        EXPECT_EQ(Form12->Label1->Caption(), "Bauer");  // the driver stays shown
        EXPECT_EQ(rows(), 12);
    }
}

// Closed from the start-number field with a driver found and opened again,
// the window asks nothing and holds nobody: going back through the start
// number and the class enters no one, the first driver of the list least.
TEST_F(ParticipantEntry, OpenedAgainItShowsNoMessageAndHoldsNobody) {
    nameUpToClass();
    enter(Form12->Edit3);  // 13 proposed in the start-number field
    ASSERT_EQ(focused(), Form12->Edit4);
    QTest::keyClick(Form12->Edit4, Qt::Key_Escape);
    ASSERT_FALSE(Form12->isVisible());
    ASSERT_TRUE(window.showActive());  // opened again from the main window
    Form12->Show();
    ASSERT_TRUE(mainfixture::waitActive(Form12));
    EXPECT_EQ(focused(), Form12->ComboBox1);
    EXPECT_EQ(Form12->Edit4->Text(), "0");
    EXPECT_EQ(Form12->Label20->Caption(), "0");
    EXPECT_EQ(Form12->Label22->Caption(), "-");
    enter(Form12->ComboBox1, Qt::ShiftModifier);  // back to the start number
    enter(Form12->Edit4, Qt::ShiftModifier);      // and to the class
    EXPECT_EQ(focused(), Form12->Edit3);
    EXPECT_EQ(Form12->ComboBox1->Text(), "");
    EXPECT_EQ(Form12->Label20->Caption(), "0");
    enter(Form12->Edit3);
    enter(Form12->Edit4);
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
    EXPECT_EQ(rows(), 12);
}

// A number the program proposed (after a refusal, or on Enter in the class
// field) is entered only when the operator takes it with Enter or types
// his own; a click elsewhere enters nothing.
TEST_F(ParticipantEntry, AProposedNumberIsEnteredOnlyOnTheOperatorsWord) {
    const auto clickClassList = [] {
        QTest::mouseClick(Form12->StringGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    };
    nameUpToClass();
    enter(Form12->Edit3);
    ASSERT_EQ(Form12->Edit4->Text(), "13");
    clickClassList();
    EXPECT_EQ(rows(), 12);
    ui::setFocus(Form12->Edit4);
    Form12->Edit4->SelectAll();
    type(Form12->Edit4, "5");
    enter(Form12->Edit4);  // taken: refused, 13 proposed
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Startnummer 5 ist bereits vergeben!! "});
    EXPECT_EQ(Form12->Edit4->Text(), "13");
    EXPECT_EQ(focused(), Form12->Edit4);
    clickClassList();
    EXPECT_EQ(rows(), 12);
    EXPECT_EQ(window.dialogs().texts().size(), 1);
    ui::setFocus(Form12->Edit4);
    enter(Form12->Edit4);  // taken by Enter
    EXPECT_EQ(window.folder().readTeilnehmer().at(13).value("pnmr").toDouble(), 22);
    // A number of his own is his word, however he leaves the field.
    type(Form12->ComboBox1, "Bauer");
    enter(Form12->ComboBox1);
    type(Form12->ComboBox2, "L");
    enter(Form12->ComboBox2);
    window.dialogs().clear();
    enter(Form12->Edit3);
    Form12->Edit4->SelectAll();
    type(Form12->Edit4, "40");
    clickClassList();
    EXPECT_EQ(window.folder().readTeilnehmer().at(40).value("pnmr").toDouble(), 21);
}

TEST_F(ParticipantEntry, NumericFieldsTakeDigitsOnly) {
    nameUpToClass();
    type(Form12->Edit3, "x");
    EXPECT_EQ(Form12->Edit3->Text(), "1");
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
    enter(Form12->Edit3);
    type(Form12->Edit4, "a");
    EXPECT_EQ(Form12->Edit4->Text(), "13");
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Hier sind nur Ziffern erlaubt! \n\rHaben Sie vielleicht die Feststelltaste betätigt??"});
}

TEST_F(ParticipantEntry, EscInTheSurnameReturnsToTheStartNumberField) {
    QTest::keyClick(Form12->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_EQ(Form12->escGedrueckt, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));
    EXPECT_EQ(focused(), window.form().Edit1);
}

TEST_F(ParticipantEntry, ClickOnTheDriverListTakesThatDriver) {
    const int row = 1;  // Bauer Lena, after Bauer Anna
    const QRect cell = Form12->DBGrid1->visualRect(Form12->DBGrid1->model()->index(row, 0));
    QTest::mouseClick(Form12->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Form12->ComboBox2->Text(), "Lena");
    EXPECT_EQ(Form12->Label20->Caption(), "21");
    EXPECT_EQ(Form12->Label7->Caption(), "21");
    EXPECT_EQ(focused(), Form12->Edit4);
}

TEST_F(ParticipantEntry, ClickOnTheDetailPanelOpensTheDriverEditDialog) {
    nameUpToClass();
    ASSERT_TRUE(Form12->Label3->isVisible());
    const QPoint onStreet = Form12->Label3->mapTo(Form12, Form12->Label3->rect().center());
    ASSERT_EQ(Form12->childAt(onStreet), Form12->Label3);  // nothing covers it
    QTest::mouseClick(Form12->Label3, Qt::LeftButton);
    EXPECT_EQ(pub_pnmr, 22);
    EXPECT_TRUE(Form27->isVisible());
    Form27->Hide();
}

// The real message boxes, answered as the operator answers them: each box
// that opens is read and answered with the next key of the script (Return
// when the script is used up).
class OperatorAtTheBoxes {
  public:
    explicit OperatorAtTheBoxes(QList<int> keys) : keys_(std::move(keys)), useReal_(boxes_) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }
    // Lets the window settle: no box open and none opened for a while.
    void settle() {
        int quiet = 0;
        for (int i = 0; i < 500 && quiet < 15; ++i) {
            const qsizetype before = texts_.size();
            QTest::qWait(20);
            quiet = (texts_.size() == before && !QApplication::activeModalWidget()) ? quiet + 1 : 0;
        }
    }

  private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered_) return;
        answered_ = box;
        texts_ << box->text();
        // A box that keeps coming back is closed by Esc from the fifth on.
        const int key = texts_.size() > 4 ? Qt::Key_Escape : keys_.value(int(texts_.size()) - 1, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key(key));
    }

    QList<int> keys_;
    QStringList texts_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
    ui::MessageBoxDialogs boxes_;
    ui::ScopedDialogs useReal_;
};

int rowsOfDriver(int pnmr) {
    dbase::TQuery q(*Form1->Database1);
    dbase::setSql(q, "select count(*) as anzahl from teilnehmer where pnmr = :pnmr");
    q.ParamByName("pnmr").setAsInteger(pnmr);
    q.Open();
    return q.FieldByName("anzahl").AsInteger();
}

// Every box the entry opens takes the focus away from the window and gives
// it back to the start-number field, which loses it again when the box has
// closed.
void focusComesBackWhileABoxIsOpen(ui::ScriptedDialogs& dialogs) {
    dialogs.whileOpen = [](const ui::ScriptedDialogs::Box&) {
        ui::setFocus(Form12->Edit4);
        ui::setFocus(Form12->ComboBox1);
    };
}

TEST_F(ParticipantEntry, OneEnterStoresTheDriverOnceThoughABoxMovesTheFocus) {
    focusComesBackWhileABoxIsOpen(window.dialogs());
    nameUpToClass();
    classAndNumber("", "5");  // taken: the box, then the next free number
    EXPECT_EQ(rowsOfDriver(22), 0);
    window.dialogs().clear();
    Form12->Edit4->setText(QString());
    type(Form12->Edit4, "30");
    enter(Form12->Edit4);
    window.dialogs().whileOpen = nullptr;
    EXPECT_EQ(rowsOfDriver(22), 1);
    enter(Form12->ComboBox1, Qt::ShiftModifier);  // back to the start number and out again
    enter(Form12->Edit4);
    EXPECT_EQ(rowsOfDriver(22), 1);
    EXPECT_EQ(rows(), 13);
}

// Names that widen the class list past 905 pixels.
class LongNames : public ParticipantEntry {
  protected:
    LongNames() : ParticipantEntry(longNames()) {}
    static std::vector<Participant> longNames() {
        std::vector<Participant> day = numbered(1, 1, 3);
        for (Participant& p : day) p.name = p.vorname = QString(40, QChar('M'));
        return day;
    }
};

// The window widened for its class list stays on the screen, with the
// detail panel and the driver list beside the list inside it; what the list
// cannot show scrolls.
TEST_F(LongNames, AWindowWidenedForTheClassListStaysOnTheScreen) {
    int columns = 0;
    for (int c = 0; c < Form12->StringGrid1->columnCount(); ++c) columns += Form12->StringGrid1->columnWidth(c);
    ASSERT_GT(columns, 905);
    const QRect screen = Form12->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(Form12->frameGeometry()); }, 2000))
        << Form12->frameGeometry().width() << "x" << Form12->frameGeometry().height();
    for (QWidget* beside : {static_cast<QWidget*>(Form12->Panel2), static_cast<QWidget*>(Form12->DBGrid1)}) {
        const QRect inWindow(beside->mapTo(Form12, QPoint(0, 0)), beside->size());
        EXPECT_TRUE(Form12->rect().contains(inWindow)) << beside->objectName().toStdString();
        EXPECT_GT(beside->width(), 50) << beside->objectName().toStdString();
    }
}

class EnteredDriver : public ParticipantEntry {
  protected:
    EnteredDriver() : ParticipantEntry(concat(numbered(1, 1, 2), {trained(3, 44), trained(3, 45)})) {}
    static Participant trained(int klasse, int startnr) {
        Participant p = numbered(klasse, startnr, startnr).front();
        p.training = 60.5;
        return p;
    }
};

TEST_F(EnteredDriver, AlreadyEnteredDriverIsReportedAndCancelKeepsTheDay) {
    type(Form12->ComboBox1, "Fahrer2");
    enter(Form12->ComboBox1);
    enter(Form12->ComboBox2);
    window.dialogs().answerNext(ui::Answer::Cancel);
    enter(Form12->Edit3);
    EXPECT_EQ(window.dialogs().texts().value(0),
              "Max Fahrer2, MSC 1 bereits mit Startnr 2 zur Tageswertung erfasst! \n\r\n\rSoll ein anderer Fahrer "
              "mit gleichem Namen in der Datenbank? \n\rerfasst werden?");
    EXPECT_EQ(focused(), Form12->ComboBox1);
    EXPECT_EQ(rows(), 4);
}

// Yes: another driver of the same name is created, the entered one is left
// as he is.
TEST_F(EnteredDriver, YesToTheSameNameStartsANewDriverInTheDriverDatabase) {
    type(Form12->ComboBox1, "Fahrer2");
    enter(Form12->ComboBox1);
    enter(Form12->ComboBox2);
    window.dialogs().answerNext(ui::Answer::Yes);
    enter(Form12->Edit3);
    ASSERT_TRUE(Form22->isVisible());
    EXPECT_EQ(Form22->Button3->Caption(), "Aufnehmen - STRG+K");
    EXPECT_EQ(Form22->Edit2->Text(), "Fahrer2");
    EXPECT_EQ(Form22->Edit3->Text(), "Max");
    EXPECT_NE(Form22->Label10->Caption(), "1002");
    ui::setFocus(Form22->ComboBox1);
    type(Form22->ComboBox1, "M");  // MSC 1
    QTest::mouseClick(Form22->Button3, Qt::LeftButton);
    dbase::TQuery q(*Form1->Database1);
    dbase::setSql(q, "select pnmr from fahrer where name = 'Fahrer2' order by pnmr");
    q.Open();
    QList<int> numbers;
    for (; !q.Eof(); q.Next()) numbers << q.FieldByName("pnmr").AsInteger();
    EXPECT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers.value(0), 1002);
    EXPECT_EQ(rowsOfDriver(1002), 1);
    Form22->Hide();
}

TEST_F(EnteredDriver, AlreadyEnteredQuestionIsAskedOnceAndEntersNothing) {
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Yes}) {
        window.dialogs().clear();
        focusComesBackWhileABoxIsOpen(window.dialogs());
        ui::setFocus(Form12->ComboBox1);
        Form12->ComboBox1->setText(QString());
        type(Form12->ComboBox1, "Fahrer2");
        enter(Form12->ComboBox1);
        enter(Form12->ComboBox2);
        window.dialogs().answerNext(answer);
        enter(Form12->Edit3);
        window.dialogs().whileOpen = nullptr;
        EXPECT_EQ(window.dialogs().boxes().size(), 1);
        ui::setFocus(Form12->Edit4);
        enter(Form12->Edit4);
        EXPECT_EQ(rowsOfDriver(1002), 1);
        Form22->Hide();
        ASSERT_TRUE(Form12->isVisible() || (Form12->Show(), true));
    }
}

TEST_F(EnteredDriver, ClassWithTrainingStartersWarnsAndGoesOn) {
    nameUpToClass();
    Form12->Edit3->setText("3");
    window.dialogs().clear();
    enter(Form12->Edit3);
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"In der Klasse sind bereits 2 Fahrer zum Training gestartet\t\rBitte prüfen Sie, ob Sie "
                          "wirklich in der Klasse 3 noch Teilnehmer erfassen wollen."});
    EXPECT_EQ(focused(), Form12->Edit4);
}

TEST_F(ParticipantEntry, MainWindowOpensTheDriverEditDialogOnlyForAParticipant) {
    TForm1& form = window.form();
    form.Label32->setCaption("1005");
    form.Edit1->setText("99");
    form.Label1DblClick();
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Dieser Startnummer ist noch kein Teilnehmer zugeordnet"});
    EXPECT_FALSE(Form27->isVisible());
    form.Edit1->setText("5");
    form.Label1DblClick();
    EXPECT_TRUE(Form27->isVisible());
    EXPECT_EQ(pub_pnmr, 1005);
    Form27->Hide();
}

class DriverRowMissing : public ParticipantEntry {
  protected:
    DriverRowMissing() : ParticipantEntry(withoutDriver()) {}
    static std::vector<Participant> withoutDriver() {
        std::vector<Participant> rows = numbered(1, 1, 2);
        rows[1].withDriver = false;
        return rows;
    }
};

// Opening the dialog with the previous driver's data would let a save
// overwrite him.
TEST_F(DriverRowMissing, CorrectionOfAParticipantWithoutDriverRowIsRefused) {
    TForm1& form = window.form();
    form.Label8->setCaption("2");
    form.Korrektur1Click();
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Zur Startnummer 2 ist kein Fahrer in der Fahrerdatenbank gespeichert."});
    EXPECT_FALSE(Form27->isVisible());
    form.Label8->setCaption("1");
    form.Korrektur1Click();
    EXPECT_TRUE(Form27->isVisible());
    Form27->Hide();
}

}  // namespace

namespace {

// Class 1 holds start number 3 twice, so that every listing of the class
// opens the "doppelt erfasst" box.
std::vector<Participant> withRepeatedNumber() {
    std::vector<Participant> day = numbered(1, 1, 12);
    Participant twice = day[2];
    twice.pnmr = 500;
    twice.name = QStringLiteral("Doppel");
    day.push_back(twice);
    return day;
}

// Real message boxes under a window manager: the focus leaves the window
// for each box and comes back when it closes.
class EntryWithRealBoxes : public ParticipantEntry {
  protected:
    EntryWithRealBoxes() : ParticipantEntry(withRepeatedNumber()) {}
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a window manager";
        ParticipantEntry::SetUp();
    }
};

TEST_F(EntryWithRealBoxes, OneEnterStoresTheDriverOnce) {
    OperatorAtTheBoxes atTheBoxes({});
    nameUpToClass();
    classAndNumber("", "5");  // taken: refused, the next free number offered
    atTheBoxes.settle();
    EXPECT_EQ(rowsOfDriver(22), 0);
    EXPECT_EQ(Form12->Edit4->Text(), "13");
    // The box of the refusal leaves the driver being entered in view.
    EXPECT_FALSE(Form12->Image2->isVisible());
    EXPECT_EQ(Form12->Label1->Caption(), "Bauer");
    enter(Form12->Edit4);
    atTheBoxes.settle();
    EXPECT_EQ(rowsOfDriver(22), 1);
    EXPECT_EQ(atTheBoxes.texts().filter("doppelt erfasst").size(), 1) << atTheBoxes.texts().join("|").toStdString();
}

TEST_F(EntryWithRealBoxes, EachAnswerEndsTheAlreadyEnteredQuestion) {
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        ui::setFocus(Form12->ComboBox1);
        Form12->ComboBox1->setText(QString());
        OperatorAtTheBoxes atTheBoxes({key});
        type(Form12->ComboBox1, "Fahrer4");
        enter(Form12->ComboBox1);
        enter(Form12->ComboBox2);
        enter(Form12->Edit3);
        atTheBoxes.settle();
        EXPECT_EQ(atTheBoxes.texts().filter("bereits mit Startnr 4").size(), 1)
            << atTheBoxes.texts().join("|").toStdString();
        EXPECT_EQ(rowsOfDriver(1004), 1);
        Form22->Hide();
        Form12->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form12));
    }
}

}  // namespace
