// The driver database window over the program's windows, worked from the
// keyboard and the mouse: searching, showing, adding, changing and deleting
// drivers, the quick-entry mode and the duplicate clean-up, with the rows
// read back from the tables.
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/newclub/newclubdialog.h"
#include "windows/participantentry/participantentrywindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using mainfixture::Participant;

// Bauer Lena (1001, club 1) and Kurz Tim (1002, club 2) drive today.
std::vector<Participant> today() {
    // Lena is given no club number here, while Tim gets club 2.
    Participant lena;
    lena.startnr = 1;
    lena.name = "Bauer";
    lena.vorname = "Lena";
    lena.sex = "w";
    Participant tim;
    tim.startnr = 2;
    tim.name = "Kurz";
    tim.vorname = "Tim";
    tim.clubnummer = 2;
    return {lena, tim};
}

// Runs one SQL statement on the given connection and reads no result.
void exec(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    dbase::setSql(q, sql);
    dbase::execute(q);
}

// Drivers of the database who do not drive today, and a third club.
void moreDrivers(dbase::TDatabase& db) {
    // Anton shares the surname Bauer with Lena, which the first-name search needs. Driver 5 has
    // digits in both names, which the list-line parsing must not mistake for numbers.
    exec(db,
         "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz) values "
         "(3, 2, 'm', 'Bauer', 'Anton', 'Gasse 3', 'D', '11111', 'Au', 'MSC 2', 'L3')");
    exec(db, "insert into fahrer (pnmr, clnr, sex, name, vorname) values (5, 3, 'm', 'Team 1001', 'Max 1002')");
    exec(db, "insert into clubs (clubnummer, clubname) values (3, 'AC Ost')");
}

// One driver row with each column read as a string.
struct DriverRow {
    QString clnr, sex, name, vorname, strasse, plz, ort, club, lizenz;
};

class DriverDatabase : public ::testing::Test {
  protected:
    // Every test runs with today()'s participants unless a subclass passes its own list, as
    // EmptyDay passes none. moreDrivers is handed to the window as further table data.
    explicit DriverDatabase(const std::vector<Participant>& day = today()) : window(day, moreDrivers) {}

    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        pub_fahrermodus = 1;  // in use: showing the window changes no field
        window.dialogs().clear();
    }
    void TearDown() override { Form22->Hide(); }

    // Opened from the main menu, as its item does.
    void openFromMenu() {
        // A set pub_fahrerdbmenue marks an opening from the menu; the window blanks its fields and
        // resets the flag to 0.
        pub_fahrerdbmenue = 1;
        show();
    }
    void show() {
        Form22->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form22));
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to whichever widget has the focus, so the tests follow the window's own focus
        // moves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }
    void type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }
    void clickDriverLine(int pnmr) {
        if (!Form22->isVisible()) show();
        // The pattern requires a tab after the number, so 1 cannot match the line of 1001. indexOf
        // gives -1 when the number is absent, and the assert then reports pnmr.
        const int row = driverLines().indexOf(QRegularExpression(QString("^\t%1\t.*").arg(pnmr)));
        ASSERT_GE(row, 0) << pnmr;
        ui::ListBox* list = Form22->ListBox1;
        // The click lands on the middle of the line's rectangle in the viewport, where a user
        // would click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(row).center());
    }
    QStringList driverLines() const { return Form22->ListBox1->Items().all(); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // The driver rows of a number, as the tables hold them.
    std::vector<DriverRow> drivers(int pnmr) {
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        dbase::TQuery q(db);
        dbase::setSql(q, "select * from fahrer where pnmr = :pnmr");
        q.ParamByName("pnmr").setAsInteger(pnmr);
        q.Open();
        std::vector<DriverRow> rows;
        const auto f = [&q](const char* name) { return q.FieldByName(name).AsString(); };
        for (; !q.Eof(); q.Next())
            rows.push_back({f("clnr"), f("sex"), f("name"), f("vorname"), f("strasse"), f("plz"), f("ort"), f("club"),
                            f("lizenz")});
        return rows;
    }
    int rowCount(const QString& table) {
        // The count comes from the table file itself, not from the window.
        return int(fixture::readTable(window.folder().path() + "/" + table + ".dbf").rows.size());
    }

    mainfixture::MainWindow window;
};

// The driver list waits for the window's first showing: at the program's
// start only the first driver by name and the clubs are read.
TEST_F(DriverDatabase, CreatedWithTheFirstDriverByNameAndTheClubsItsDriverListFilledWhenFirstShown) {
    // Before the first showing the driver list is empty, while the club list is already filled and
    // sorted by name.
    EXPECT_TRUE(driverLines().isEmpty());
    EXPECT_EQ(Form22->ListBox2->Items().all(), QStringList({"\t3\tAC Ost", "\t1\tMSC 1", "\t2\tMSC 2"}));
    EXPECT_EQ(Form22->Edit2->Text(), "Bauer");
    EXPECT_FALSE(Form22->Button3->isEnabled());
    EXPECT_EQ(Form22->Button3->Caption(), "Ändern - STRG+K");
    // Timer1 runs the duplicate clean-up later; the test below calls its handler directly.
    EXPECT_TRUE(Form22->Timer1->isActive());
    // The expected line is built from the number and names the window loaded at start, in the
    // list's tab-number-tab-name form.
    const QString firstDriver = "\t" + Form22->Label10->Caption() + "\tBauer " + Form22->Edit3->Text();

    show();
    // Four drivers: 1001 and 1002 from the day, plus 3 and 5 from moreDrivers.
    EXPECT_EQ(driverLines().size(), 4);
    EXPECT_TRUE(driverLines().contains("\t5\tTeam 1001 Max 1002"));
    EXPECT_EQ(Form22->ListBox1->tabStops(), QList<int>({5, 30}));
    EXPECT_EQ(driverLines().at(Form22->ListBox1->ItemIndex()), firstDriver);
    EXPECT_EQ(Form22->Edit2->Text(), "Bauer");
}

TEST_F(DriverDatabase, FromTheMenuTheFieldsAreBlankAndTheSearchButtonHasTheFocus) {
    openFromMenu();
    // Sex defaults to "m" even when all other fields are blanked.
    EXPECT_EQ(Form22->Edit1->Text(), "m");
    for (ui::Edit* field : {Form22->Edit2, Form22->Edit3, Form22->Edit4, Form22->Edit5, Form22->Edit6, Form22->Edit9})
        EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(Form22->ComboBox1->Text(), "");
    EXPECT_EQ(focused(), Form22->Button1);
    EXPECT_EQ(pub_fahrerdbmenue, 0);
    EXPECT_EQ(driverLines().size(), 4);
    // ComboBox2, the surname search, stays hidden until Ctrl+F.
    EXPECT_FALSE(Form22->ComboBox2->isVisible());
}

// The blank fields belong to no driver: saving them must not overwrite the
// driver shown before.
TEST_F(DriverDatabase, SavingBlankFieldsFromTheMenuChangesNoDriver) {
    // The number shown before the menu blanked the fields, used to check that Ctrl+K did not write
    // into that row.
    const int shown = Form22->Label10->Caption().toInt();
    openFromMenu();
    type(Form22->Edit4, "Neue Strasse");
    ASSERT_TRUE(Form22->Button3->isEnabled());
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Kein Fahrer gewählt! Bitte zuerst einen Fahrer suchen oder "
                                                     "mit STRG+N einen neuen Fahrer aufnehmen."}));
    ASSERT_EQ(drivers(shown).size(), 1u);
    EXPECT_EQ(drivers(shown).front().name, "Bauer");
}

TEST_F(DriverDatabase, SurnameAndFirstNameSearchLoadTheDriver) {
    openFromMenu();
    // Ctrl+F shows the surname and first-name search boxes and focuses the first.
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(focused(), Form22->ComboBox2);
    EXPECT_TRUE(Form22->ComboBox3->isVisible());
    // A lower-case "k" completes to "Kurz". Because only one driver has that surname, his data,
    // number 1002 and club 2, load at once.
    type(Form22->ComboBox2, "k");
    EXPECT_EQ(Form22->ComboBox2->Text(), "Kurz");
    EXPECT_EQ(Form22->ComboBox3->Text(), "Tim");
    EXPECT_EQ(Form22->Label10->Caption(), "1002");
    EXPECT_EQ(Form22->ComboBox1->Text(), "MSC 2");
    EXPECT_EQ(Form22->aktClnr, 2);

    Form22->ComboBox2->setText("");
    // Two drivers are named Bauer, so Return moves on to the first-name box, which lists their
    // first names by name.
    type(Form22->ComboBox2, "Bauer");
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), Form22->ComboBox3);
    EXPECT_EQ(Form22->ComboBox3->lines(), QStringList({"Anton", "Lena"}));
    Form22->ComboBox3->setText("");
    // "a" picks Anton, and his row fills every field, driver number 3 included.
    type(Form22->ComboBox3, "a");
    EXPECT_EQ(Form22->Label10->Caption(), "3");
    EXPECT_EQ(QStringList({Form22->Edit3->Text(), Form22->Edit4->Text(), Form22->Edit5->Text(), Form22->Edit6->Text(),
                           Form22->Edit9->Text(), Form22->ComboBox1->Text()}),
              QStringList({"Anton", "Gasse 3", "11111", "Au", "L3", "MSC 2"}));
    // Loading a driver is not a change, so Ctrl+K stays disabled.
    EXPECT_FALSE(Form22->Button3->isEnabled());
    EXPECT_EQ(window.dialogs().beeps(), 0);
}

TEST_F(DriverDatabase, UnknownSurnameStartsOneNewDriver) {
    openFromMenu();
    key(Qt::Key_F, Qt::ControlModifier);
    // No surname starts with "Q". The first key beeps and starts a new driver under 1003, one
    // above the highest number 1002, with "Q" in Edit2 and the cursor after it.
    type(Form22->ComboBox2, "Qu");
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_EQ(Form22->Label10->Caption(), "1003");
    EXPECT_EQ(Form22->Edit2->Text(), "Q");
    EXPECT_EQ(focused(), Form22->Edit2);
    EXPECT_EQ(Form22->Edit2->cursorPosition(), 1);
    EXPECT_EQ(Form22->Button3->Caption(), "Aufnehmen - STRG+K");
    // The offer is made once while the window stays open.
    type(Form22->ComboBox2, "X");
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_EQ(Form22->Edit2->Text(), "Q");
}

TEST_F(DriverDatabase, NewDriverIsInsertedUnderTheNextNumber) {
    clickDriverLine(1002);  // his club 2 stays with the window
    // Ctrl+N starts a new driver and puts the focus on the surname.
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(focused(), Form22->Edit2);
    type(Form22->Edit2, "Zorn");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), Form22->Edit3);
    // Without a club the participant entry could not find him: refused,
    // not saved under the club the window held before.
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Bitte einen Club wählen: ohne Club findet die Teilnehmer-Erfassung den Fahrer nicht.\n"
                          "Der Fahrer wurde nicht gespeichert."});
    EXPECT_EQ(focused(), Form22->ComboBox1);
    // The refused save wrote no row under 1003.
    EXPECT_TRUE(drivers(1003).empty());
    // "A" completes to "AC Ost", club 3, and the second Ctrl+K saves.
    type(Form22->ComboBox1, "A");
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(focused(), Form22->Button2);
    EXPECT_EQ(Form22->Button3->Caption(), "Ändern - STRG+K");
    EXPECT_FALSE(Form22->Button3->isEnabled());
    ASSERT_EQ(drivers(1003).size(), 1u);
    const DriverRow row = drivers(1003).front();
    EXPECT_EQ(QStringList({row.clnr, row.sex, row.name, row.vorname, row.strasse, row.club, row.lizenz}),
              QStringList({"3", "m", "Zorn", "-", "-", "AC Ost", "-"}));
    EXPECT_TRUE(driverLines().contains("\t1003\tZorn -"));
    EXPECT_EQ(Form22->aktPnmr, 1003);
    // The participant entry finds him at once.
    EXPECT_TRUE(Form12->Query1.isOpen());
    EXPECT_TRUE(Form12->Query1.locateName("Zorn"));
}

// Clubs created since the window was last shown are in its club list when
// it is activated again; a club name typed after a club was created
// elsewhere is found, not offered for creation.
TEST_F(DriverDatabase, ClubListIsReadAgainOnActivation) {
    openFromMenu();
    {
        // This second connection writes the club while the window is open, so only a re-read can
        // show it.
        dbase::TDatabase elsewhere;  // as the club management window writes it
        elsewhere.OpenFolder(window.folder().path());
        exec(elsewhere, "insert into clubs (clubnummer, clubname) values (9, 'Kart Neu')");
    }
    // Hiding and showing again is the activation that reads the club list anew.
    Form22->Hide();
    openFromMenu();
    EXPECT_TRUE(Form22->ListBox2->Items().all().contains("\t9\tKart Neu"));
    key(Qt::Key_N, Qt::ControlModifier);
    type(Form22->Edit2, "Zorn");
    ui::setFocus(Form22->ComboBox1);
    // "K" completes to the newly added club with no beep, so it is not offered for creation.
    type(Form22->ComboBox1, "K");
    EXPECT_EQ(Form22->ComboBox1->Text(), "Kart Neu");
    EXPECT_EQ(window.dialogs().beeps(), 0);
    key(Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(drivers(1003).size(), 1u);
    EXPECT_EQ(drivers(1003).front().clnr, "9");
    EXPECT_EQ(drivers(1003).front().club, "Kart Neu");
}

TEST_F(DriverDatabase, ChangedStreetIsSavedAndTheClubFollowsIntoTheDay) {
    {
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        // All participants start with club 0 so the save shows which participant rows it wrote.
        exec(db, "update teilnehmer set mannum = 0");
    }
    clickDriverLine(1002);
    Form22->Edit4->setText("");
    type(Form22->Edit4, "Ring 9");
    EXPECT_TRUE(Form22->Button3->isEnabled());
    key(Qt::Key_K, Qt::ControlModifier);
    const DriverRow row = drivers(1002).front();
    EXPECT_EQ(QStringList({row.strasse, row.clnr, row.club, row.name}), QStringList({"Ring 9", "2", "MSC 2", "Kurz"}));
    // Only participant 2, Tim's start number, takes his club 2; participant 1 stays at 0.
    EXPECT_EQ(window.folder().value(2, "mannum"), 2);
    EXPECT_EQ(window.folder().value(1, "mannum"), 0);
}

TEST_F(DriverDatabase, ClubTypedIsTakenWithItsNumber) {
    clickDriverLine(1002);
    Form22->ComboBox1->setText("");
    // "a" completes to "AC Ost" and sets aktClnr to 3. The save then writes number and name into
    // the driver and the club into participant 2.
    type(Form22->ComboBox1, "a");
    EXPECT_EQ(Form22->ComboBox1->Text(), "AC Ost");
    EXPECT_EQ(Form22->aktClnr, 3);
    EXPECT_TRUE(Form22->Button3->isEnabled());
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(drivers(1002).front().clnr, "3");
    EXPECT_EQ(drivers(1002).front().club, "AC Ost");
    EXPECT_EQ(window.folder().value(2, "mannum"), 3);
}

// A club chosen with the arrow keys is searched like a typed one: the
// driver is saved with that club's number and name.
TEST_F(DriverDatabase, ClubChosenWithTheArrowKeysIsSavedWithItsNumber) {
    clickDriverLine(1002);  // MSC 2
    ui::setFocus(Form22->ComboBox1);
    key(Qt::Key_Up);  // clubs by name: AC Ost, MSC 1, MSC 2
    EXPECT_EQ(Form22->ComboBox1->Text(), "MSC 1");
    EXPECT_EQ(Form22->aktClnr, 1);
    EXPECT_TRUE(Form22->Button3->isEnabled());
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(drivers(1002).front().clnr, "1");
    EXPECT_EQ(drivers(1002).front().club, "MSC 1");
    EXPECT_EQ(window.folder().value(2, "mannum"), 1);
}

TEST_F(DriverDatabase, UnknownClubOpensTheNewClubDialog) {
    clickDriverLine(1002);
    Form22->ComboBox1->setText("");
    // "Z" matches no club. It beeps, opens the new-club dialog with "Z", and empties the club box,
    // while pub_fahrermodus stays 1.
    type(Form22->ComboBox1, "Z");
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_EQ(pub_fahrermodus, 1);
    EXPECT_TRUE(Form20->isVisible());
    EXPECT_EQ(Form20->Edit1->Text(), "Z");
    EXPECT_EQ(Form22->ComboBox1->Text(), "");
    // The new-club dialog is closed here, since TearDown hides only Form22.
    Form20->Hide();
}

TEST_F(DriverDatabase, SexOtherThanMOrWBecomesW) {
    show();
    struct Case {
        QString typed, after;
        int messages;
    };
    // Anything other than lower-case "m" or "w", upper-case "M" included, becomes "w" with one box
    // and one beep, and the focus stays on Edit1. A valid value moves on to Edit4, the street.
    for (const Case& c : {Case{"x", "w", 1}, Case{"M", "w", 1}, Case{"m", "m", 0}, Case{"w", "w", 0}}) {
        window.dialogs().clear();
        ui::setFocus(Form22->Edit1);
        Form22->Edit1->setText(c.typed);
        key(Qt::Key_Return);
        EXPECT_EQ(Form22->Edit1->Text(), c.after) << c.typed.toStdString();
        EXPECT_EQ(window.dialogs().texts().size(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(window.dialogs().beeps(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(focused(), c.messages ? Form22->Edit1 : Form22->Edit4) << c.typed.toStdString();
    }
    // The last case cleared the boxes and raised none.
    EXPECT_EQ(window.dialogs().texts(), QStringList());
}

TEST_F(DriverDatabase, QuickEntrySkipsTheAddressUntilSwitchedOff) {
    show();
    // Quick entry shows as an aqua window with SchnelleAufnahme1 checked and AlleDatenerfassen1
    // unchecked.
    const auto quick = [] {
        return Form22->Color() == ui::clAqua && Form22->SchnelleAufnahme1->isChecked() &&
               !Form22->AlleDatenerfassen1->isChecked();
    };
    key(Qt::Key_F5);
    EXPECT_TRUE(quick());
    ui::setFocus(Form22->Edit1);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), Form22->ComboBox1);  // street, postcode and town passed over
    // A second F5 switches quick entry off again.
    key(Qt::Key_F5);
    EXPECT_FALSE(quick());
    EXPECT_EQ(Form22->Color(), ui::clBtnFace);
    EXPECT_TRUE(Form22->AlleDatenerfassen1->isChecked());
    // F5 switches quick entry on, and F6 then switches to full entry, so Return from sex again
    // reaches the street.
    key(Qt::Key_F5);
    key(Qt::Key_F6);
    EXPECT_FALSE(quick());
    ui::setFocus(Form22->Edit1);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), Form22->Edit4);
}

TEST_F(DriverDatabase, ListLineWithDigitsInTheNameSelectsItsDriver) {
    // The line "\t5\tTeam 1001 Max 1002" must select driver 5, not a number found in his names.
    // His club 3 shows as "AC Ost".
    clickDriverLine(5);
    EXPECT_EQ(Form22->Label10->Caption(), "5");
    EXPECT_EQ(Form22->Edit2->Text(), "Team 1001");
    EXPECT_EQ(Form22->Edit4->Text(), "-");  // empty in the table
    EXPECT_EQ(Form22->ComboBox1->Text(), "AC Ost");
}

TEST_F(DriverDatabase, DeletingAskedAndRefusedForADriverOfTheDay) {
    struct Case {
        int pnmr;
        bool yes;
        QStringList texts;
        size_t rowsAfter;
    };
    // The cases run in order against one window. Driver 3 is kept after a No. Driver 1001 drives
    // today, so a Yes is refused with a second box. Driver 3 is then deleted after a Yes.
    const Case cases[] = {
        {3, false, {"Achtung! Sie löschen den Fahrer Bauer Anton aus der Datenbank"}, 1},
        {1001,
         true,
         {"Achtung! Sie löschen den Fahrer Bauer Lena aus der Datenbank",
          "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist"},
         1},
        {3, true, {"Achtung! Sie löschen den Fahrer Bauer Anton aus der Datenbank"}, 0},
    };
    for (const Case& c : cases) {
        window.dialogs().clear();
        window.dialogs().answerNext(c.yes ? ui::Answer::Yes : ui::Answer::No);
        clickDriverLine(c.pnmr);
        key(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(window.dialogs().texts(), c.texts) << c.pnmr;
        EXPECT_EQ(drivers(c.pnmr).size(), c.rowsAfter) << c.pnmr;
    }
    // Four drivers less the deleted 3 leave three lines.
    EXPECT_EQ(driverLines().size(), 3);
}

TEST_F(DriverDatabase, DeleteAllAnsweredNoOrWithParticipantsKeepsBothTables) {
    // No keeps both tables. Yes is refused because today has participants, so fahrer stays at 4
    // rows and clubs at 3, and each pass ends with the normal window colour.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        window.dialogs().answerNext(answer);
        Form22->AlleFahrerlschen1Click();
        EXPECT_EQ(Form22->Color(), ui::clBtnFace);
        EXPECT_EQ(rowCount("fahrer"), 4);
        EXPECT_EQ(rowCount("clubs"), 3);
    }
    // The question is asked on both passes, and the refusal box follows only the Yes.
    EXPECT_EQ(window.dialogs().texts(),
              QStringList({"Achtung! Sie löschen alle Fahrer!! ", "Achtung! Sie löschen alle Fahrer!! ",
                           "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst sind"}));
}

// A day without participants, so deleting all drivers is allowed.
class EmptyDay : public DriverDatabase {
  protected:
    EmptyDay() : DriverDatabase({}) {}
};

TEST_F(EmptyDay, DeleteAllEmptiesAndPacksBothTables) {
    window.dialogs().answerNext(ui::Answer::Yes);
    Form22->AlleFahrerlschen1Click();
    // Both tables are emptied, driver table and club table alike.
    EXPECT_EQ(rowCount("fahrer"), 0);
    EXPECT_EQ(rowCount("clubs"), 0);
    EXPECT_EQ(driverLines(), QStringList());
    EXPECT_EQ(Form22->Color(), ui::clBtnFace);
    // The next driver starts again at 1.
    show();
    key(Qt::Key_N, Qt::ControlModifier);
    // With no driver left, the next number counts from nothing and becomes 1.
    EXPECT_EQ(Form22->Label10->Caption(), "1");
}

// Only an exact copy is deleted; another driver under a taken number or
// under 0 gets a free number. The window is hidden after start, so a box
// shows what was changed.
TEST_F(DriverDatabase, RepeatedNumbersAreCleanedUpOnceAndReported) {
    {
        dbase::TDatabase db;
        db.OpenFolder(window.folder().path());
        // A different driver under the taken number 3, and a driver under 0, are set up for
        // renumbering.
        exec(db, "insert into fahrer (pnmr, name, vorname) values (3, 'Bauer', 'Zweit')");
        exec(db, "insert into fahrer (pnmr, name, vorname) values (0, 'Null', 'Nummer')");
        // The start-up repair gave the first Anton region 0.
        exec(db,
             "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz, region) "
             "values (3, 2, 'm', 'Bauer', 'Anton', 'Gasse 3', 'D', '11111', 'Au', 'MSC 2', 'L3', 0)");
    }
    // The timer's handler is called directly, and it stops the timer, so the clean-up runs only
    // once.
    Form22->Timer1Timer();
    EXPECT_FALSE(Form22->Timer1->isActive());
    // The driver under 0 is numbered first and gets 1003; the second driver under 3 then gets
    // 1004. The exact copy of Anton is deleted.
    const QStringList report{"Ohne gültige Nummer: Null Nummer hat die neue Nr.1003 erhalten.",
                             "Nr.3 doppelt vergeben: Bauer Zweit hat die neue Nr.1004 erhalten.",
                             "Doppeleintrage Nr.3 Bauer Anton gelöscht!"};
    EXPECT_EQ(Form22->ListBox3->Items().all(), report);
    ASSERT_EQ(window.dialogs().boxes().size(), 1);
    EXPECT_EQ(window.dialogs().boxes().front().text, "Die Fahrer-Datenbank wurde bereinigt:\n" + report.join('\n'));
    ASSERT_EQ(drivers(3).size(), 1u);
    EXPECT_EQ(drivers(3).front().vorname, "Anton");
    ASSERT_EQ(drivers(1004).size(), 1u);
    EXPECT_EQ(drivers(1004).front().vorname, "Zweit");
    // Six drivers remain: 1001, 1002, 3, 5, 1003 and 1004.
    EXPECT_EQ(driverLines().size(), 6);
}

TEST_F(DriverDatabase, FromTheParticipantEntryANewDriverIsReadyThenTheLicenceField) {
    // pub_fahrermodus 0 marks a call from the participant entry. Showing the window sets it to 1
    // and prepares new driver 1003 for taking.
    pub_fahrermodus = 0;
    show();
    EXPECT_EQ(pub_fahrermodus, 1);
    EXPECT_EQ(Form22->Button3->Caption(), "Aufnehmen - STRG+K");
    EXPECT_EQ(Form22->Label10->Caption(), "1003");
    Form22->takeNames("Quast", "", false);
    EXPECT_EQ(focused(), Form22->Edit2);
    // 5 is the length of "Quast": the cursor waits after the handed-over surname.
    EXPECT_EQ(Form22->Edit2->cursorPosition(), 5);
    Form22->Hide();
    ASSERT_TRUE(window.showActive());
    show();
    // Shown again, the window keeps the taken name and starts at Edit9, the licence field.
    EXPECT_EQ(focused(), Form22->Edit9);
    EXPECT_EQ(Form22->Edit2->Text(), "Quast");
}

TEST_F(DriverDatabase, EscClosesAndHandsTheNamesToTheParticipantEntry) {
    clickDriverLine(3);
    // Esc sets neuFahrerAngeboten to 1 and copies the shown driver's surname and first name into
    // the participant entry's boxes.
    key(Qt::Key_Escape);
    EXPECT_FALSE(Form22->isVisible());
    EXPECT_EQ(Form22->neuFahrerAngeboten, 1);
    EXPECT_EQ(Form12->ComboBox1->Text(), "Bauer");
    EXPECT_EQ(Form12->ComboBox2->Text(), "Anton");
}

TEST_F(DriverDatabase, OnlineComparisonIsNotAvailable) {
    show();
    // Button5 only shows a not-available box.
    QTest::mouseClick(Form22->Button5, Qt::LeftButton);
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Diese Funktion steht noch nicht zur Verfügung..."}));
}

}  // namespace
