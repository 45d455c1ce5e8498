// Every received time to its own driver: times from a HEUER CP 520 on a
// pseudo-terminal, assigned and stored with the operator's keys only, and
// the rows read back from the table.
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/windows/mainwindow/deviceinputfixture.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using mainfixture::Participant;

Participant finishedInClass1() {
    Participant p{.startnr = 5, .klasse = 1, .name = "Fertig", .vorname = "Fritz"};
    p.training = p.traing = 50;
    p.zeit1 = p.lauf_1 = 60;
    p.zeit2 = p.lauf_2 = 61;
    p.gesamt = 121;
    p.zeitgleich = 60;
    return p;
}

std::vector<Participant> twoClasses() {
    return {finishedInClass1(),
            {.startnr = 7, .klasse = 2, .name = "Adler", .vorname = "Anna"},
            {.startnr = 8, .klasse = 2, .name = "Berg", .vorname = "Ben"},
            {.startnr = 9, .klasse = 2, .name = "Clever", .vorname = "Carl"},
            {.startnr = 9, .klasse = 2, .name = "Dorn", .vorname = "Dana", .pnmr = 2009}};
}

// A participant row written by another dBase program: every result field
// blank.
void blankRow(dbase::TDatabase& db) {
    dbase::TQuery q(db);
    q.SQL << "insert into teilnehmer (pnmr, startnr, klasse) values (1011, 11, 2)";
    q.ExecSQL();
    q.SQL.clear();
    q.SQL << "insert into fahrer (pnmr, clnr, name, vorname) values (1011, 1, 'Eck', 'Emil')";
    q.ExecSQL();
}

class Assignment : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(switchOnHeuerCp520(window));
        if (form.CheckBox1->isChecked()) QTest::mouseClick(form.CheckBox1, Qt::LeftButton);  // "Full Automatic" off
        ASSERT_FALSE(form.CheckBox1->isChecked());
        window.dialogs().clear();
    }
    // A finish time from the device ("1:10.00"), waited for in the list.
    void finish(const char* time) {
        const int before = form.ListBox5->count();
        form.Panel8->setColor(ui::clBtnFace);
        device.send(QByteArray("T0001 001 00 000    ") + time + "\r\n");
        ASSERT_TRUE(settle([&] { return form.Panel8->Color() == ui::clLime; }));
        ASSERT_EQ(form.ListBox5->count(), before + 1);
    }
    void press(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
    // Backspace empties the start-number field, then the number and Enter.
    void assignTo(const QString& startnr) {
        ui::setFocus(form.Edit1);
        press(form.Edit1, Qt::Key_Backspace);
        QTest::keyClicks(form.Edit1, startnr);
        press(form.Edit1, Qt::Key_Return);
    }
    void storeWithPenalty(const QString& penalty) {
        ASSERT_EQ(QApplication::focusWidget(), form.Edit4);
        QTest::keyClicks(form.Edit4, penalty);
        press(form.Edit4, Qt::Key_Return);
    }
    QStringList received() const { return form.ListBox5->Items().all(); }
    double value(int startnr, const char* field) { return window.folder().value(startnr, field); }

    mainfixture::MainWindow window{twoClasses(), blankRow};
    TForm1& form = window.form();
    DeviceSimulator device{*form.ComPort1, serialport::br9600};
};

// A finished participant loaded last (as the proposal does after the last
// run 2 of a class) must not keep the next time in the list for a second
// driver.
TEST_F(Assignment, AfterAFinishedDriverEachTimeGoesToItsOwnDriverOnce) {
    assignTo("5");
    ASSERT_EQ(form.Label9->Caption(), "Fertig!");
    finish("1:10.00");
    finish("1:20.00");
    assignTo("7");
    EXPECT_EQ(form.Edit3->Text(), "10,00");
    storeWithPenalty("2");
    EXPECT_EQ(received(), QStringList{"01:20,00"});
    assignTo("8");
    EXPECT_EQ(form.Edit3->Text(), "20,00");
    storeWithPenalty("0");

    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(pub_backlist, (QStringList{"01:10,00", "01:20,00"}));
    const auto rows = window.folder().readTeilnehmer();
    EXPECT_EQ(rows.at(7).value("training"), "70.0");
    EXPECT_EQ(rows.at(7).value("traing"), "72.0");
    EXPECT_EQ(rows.at(8).value("training"), "80.0");
    EXPECT_EQ(rows.at(5).value("training"), "50.0");
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join('\n').toStdString();
}

// The operator picks the second time with the arrow key: that line, and
// only that one, leaves the list when its run is stored.
TEST_F(Assignment, TheLineAssignedIsTheLineRetiredWhereverTheSelectionMovedSince) {
    finish("1:10.00");
    finish("1:20.00");
    ui::setFocus(form.Edit1);
    press(form.Edit1, Qt::Key_Backspace);
    QTest::keyClicks(form.Edit1, "7");
    press(form.Edit1, Qt::Key_Down);
    press(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(form.Edit3->Text(), "20,00");
    finish("1:30.00");  // arrives while the penalty is typed; the selection goes back to the first line
    storeWithPenalty("0");
    EXPECT_EQ(received(), (QStringList{"01:10,00", "01:30,00"}));
    EXPECT_EQ(pub_backlist, QStringList{"01:20,00"});
    EXPECT_DOUBLE_EQ(value(7, "training"), 80);
}

// A time typed over the received one is stored; the received line waits in
// the list for its driver.
TEST_F(Assignment, ATimeTypedOverTheReceivedOneLeavesTheLineInTheList) {
    finish("1:10.00");
    assignTo("7");
    QTest::keyClick(form.Edit4, Qt::Key_Escape);  // back out of the penalty: the fields are cleared
    EXPECT_EQ(received(), QStringList{"01:10,00"});
    assignTo("7");
    ui::setFocus(form.Edit3);
    form.Edit3->end(false);
    press(form.Edit3, Qt::Key_Backspace);
    QTest::keyClicks(form.Edit3, "5");
    press(form.Edit3, Qt::Key_Return);
    storeWithPenalty("0");
    EXPECT_DOUBLE_EQ(value(7, "training"), 70.05);
    EXPECT_EQ(received(), QStringList{"01:10,00"});
    EXPECT_TRUE(pub_backlist.isEmpty());
}

// Refused stores: the time stays in the entry fields and goes back into
// the list (also a line taken out with Enter in the list), the penalty
// stays as typed, and the operator is told why.
TEST_F(Assignment, ARefusedStoreKeepsTheTime) {
    struct Case {
        const char* startnr;
        bool takenFromTheList;
        QString message;
    };
    const Case cases[] = {
        {"5", false, "Für die Startnummer 5 ist der 2. Wertungslauf bereits gespeichert."},
        {"9", false, "Die Startnummer 9 ist in der Tageswertung mehrfach vergeben (Carl Clever, Dana Dorn)."},
        {"9", true, "Die Startnummer 9 ist in der Tageswertung mehrfach vergeben (Carl Clever, Dana Dorn)."},
    };
    finish("1:10.00");
    finish("1:20.00");
    for (const Case& c : cases) {
        window.dialogs().clear();
        assignTo(c.startnr);
        if (c.takenFromTheList) {
            press(form.Edit4, Qt::Key_Escape);
            form.ListBox5->setFocus();
            press(form.ListBox5, Qt::Key_Down);
            press(form.ListBox5, Qt::Key_Return);
            ASSERT_EQ(received(), QStringList{"01:10,00"});
        }
        const QString seconds = form.Edit3->Text();
        storeWithPenalty("3");
        ASSERT_EQ(window.dialogs().texts().size(), 1) << c.startnr;
        EXPECT_TRUE(window.dialogs().texts()[0].startsWith(c.message)) << window.dialogs().texts()[0].toStdString();
        EXPECT_EQ(received(), (QStringList{"01:10,00", "01:20,00"})) << c.startnr;
        EXPECT_EQ(form.ListBox5->Items().text(form.ListBox5->ItemIndex()), "01:" + seconds) << c.startnr;
        EXPECT_EQ(form.Edit3->Text(), seconds);
        EXPECT_EQ(form.Edit4->Text(), "3");
        EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
        EXPECT_EQ(form.Edit1->Text(), c.startnr);
        EXPECT_TRUE(pub_backlist.isEmpty());
    }
    dbase::TDatabase db;
    db.OpenFolder(window.folder().path());
    dbase::TQuery q(db);
    q.SQL << "select count(*) as n from teilnehmer where startnr = 9 and traing > 0";
    q.Open();
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 0);
}

// A row written by another program with blank results is not "stored
// already": its runs are stored one after the other.
TEST_F(Assignment, BlankResultFieldsCountAsNotStored) {
    for (const char* time : {"1:10.00", "1:05.00", "1:04.00"}) {
        finish(time);
        assignTo("11");
        storeWithPenalty("0");
        EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join('\n').toStdString();
    }
    EXPECT_DOUBLE_EQ(value(11, "traing"), 70);
    EXPECT_DOUBLE_EQ(value(11, "lauf_1"), 65);
    EXPECT_DOUBLE_EQ(value(11, "lauf_2"), 64);
    EXPECT_DOUBLE_EQ(value(11, "gesamt"), 129);
    EXPECT_TRUE(received().isEmpty());
}

// The table cannot be written (another program left half a record behind
// it): nothing is stored, the operator reads which table and why, and the
// time waits in the fields and the list.
TEST_F(Assignment, ATableThatCannotBeWrittenKeepsTheTimeAndSaysWhy) {
    finish("1:10.00");
    assignTo("7");
    const QString table = coredata::findTableFile(window.folder().path(), "teilnehmer");
    QFile file(table);
    const qint64 size = file.size();
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("  halb");
    file.close();
    storeWithPenalty("1");
    ASSERT_TRUE(file.resize(size));

    QString message;
    for (const QString& text : window.dialogs().texts())
        if (text.startsWith("Die Zeit für die Startnummer 7 konnte nicht")) message = text;
    EXPECT_TRUE(message.contains("teilnehmer")) << message.toStdString();
    EXPECT_TRUE(message.contains("beschädigt")) << message.toStdString();
    EXPECT_EQ(received(), QStringList{"01:10,00"});
    EXPECT_EQ(form.Edit3->Text(), "10,00");
    EXPECT_EQ(form.Edit4->Text(), "1");
    EXPECT_TRUE(pub_backlist.isEmpty());
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler f4_3"));

    assignTo("7");
    storeWithPenalty("1");
    EXPECT_DOUBLE_EQ(value(7, "traing"), 71);
    EXPECT_TRUE(received().isEmpty());
}

}  // namespace
