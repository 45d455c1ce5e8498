// Several received times waiting at once: the operator's keys work as for
// times that arrive one after another. In "Full Automatic" the first time
// goes to the proposed driver and the operator types the penalty; each
// further waiting time goes to the next proposed driver when the operator
// presses Enter. Without it the typed start number takes the oldest time.
// No time is skipped, taken twice or given to another driver, and no key
// lands anywhere but in the field the operator is typing into.
#include "tests/windows/mainwindow/deviceinputfixture.h"

#include <QApplication>
#include <QTest>

namespace {

using mainfixture::Participant;

QByteArray finishLine(const char* time) { return QByteArray("T0001 001 00 000    ") + time + "\r\n"; }

class WaitingTimes : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(switchOnHeuerCp520(window)); }
    void fullAutomatic(bool on) {
        if (form.CheckBox1->isChecked() != on) QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
        ASSERT_EQ(form.CheckBox1->isChecked(), on);
        ASSERT_EQ(QApplication::focusWidget(), form.Edit1);
    }
    // The device's lines, all in one write; returns once they are listed.
    void finishes(const std::vector<const char*>& times) {
        const int before = form.ListBox5->count();
        QByteArray lines;
        for (const char* t : times) lines += finishLine(t);
        device.sendAtOnce(lines);
        ASSERT_TRUE(settle([&] { return form.ListBox5->count() == before + int(times.size()); }));
        QApplication::processEvents();  // an automatic Enter is handled after the lines
    }
    void typeInto(QWidget* field, const QString& text) {
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(field, text);
    }
    void enter(QWidget* field) {
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void storeWithPenalty(const QString& penalty) {
        typeInto(form.Edit4, penalty);
        enter(form.Edit4);
    }
    QString assigned() const { return form.Edit2->Text() + ':' + form.Edit3->Text(); }
    QStringList received() const { return form.ListBox5->Items().all(); }
    double value(int startnr, const char* field) { return window.folder().value(startnr, field); }

    mainfixture::MainWindow window{{{.startnr = 1, .name = "Adam", .vorname = "Ben"},
                                    {.startnr = 2, .name = "Brandt", .vorname = "Carla"},
                                    {.startnr = 3, .name = "Conrad", .vorname = "Dirk"}}};
    TForm1& form = window.form();
    DeviceSimulator device{*form.ComPort1, serialport::br9600};
};

TEST_F(WaitingTimes, TwoFinishesWhileThePenaltyIsTypedWaitForTheNextProposedDrivers) {
    fullAutomatic(true);
    typeInto(form.Edit1, "1");
    finishes({"1:10.00"});
    EXPECT_EQ(assigned(), "01:10,00");
    typeInto(form.Edit4, "2");
    const QString penalty = form.Edit4->Text();

    finishes({"1:20.00", "1:30.00"});
    // The penalty being typed and the time it is for are untouched.
    EXPECT_EQ(QApplication::focusWidget(), form.Edit4);
    EXPECT_EQ(form.Edit4->Text(), penalty);
    EXPECT_EQ(assigned(), "01:10,00");
    enter(form.Edit4);
    EXPECT_DOUBLE_EQ(value(1, "traing"), 72);

    // The next proposed driver takes the oldest waiting time with Enter.
    EXPECT_EQ(form.Edit1->Text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    EXPECT_EQ(received(), (QStringList{"01:20,00", "01:30,00"}));
    enter(form.Edit1);
    EXPECT_EQ(assigned(), "01:20,00");
    storeWithPenalty("0");
    EXPECT_EQ(form.Edit1->Text(), "1");  // run 1 of the first of the pair
    enter(form.Edit1);
    EXPECT_EQ(assigned(), "01:30,00");
    storeWithPenalty("1");

    EXPECT_DOUBLE_EQ(value(2, "traing"), 80);
    EXPECT_DOUBLE_EQ(value(1, "lauf_1"), 91);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(pub_backlist, (QStringList{"01:10,00", "01:20,00", "01:30,00"}));
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join('\n').toStdString();
}

// One automatic Enter for the lines of one arrival: a second one would
// store the first time at once, before the penalty could be typed.
TEST_F(WaitingTimes, TwoFinishesInOneWriteGiveTheProposedDriverTheOlderTimeAndWaitForHisPenalty) {
    fullAutomatic(true);
    typeInto(form.Edit1, "1");
    finishes({"1:10.00", "1:20.00"});
    EXPECT_EQ(QApplication::focusWidget(), form.Edit4);
    EXPECT_EQ(assigned(), "01:10,00");
    EXPECT_DOUBLE_EQ(value(1, "traing"), 0);
    storeWithPenalty("3");
    EXPECT_DOUBLE_EQ(value(1, "traing"), 73);

    EXPECT_EQ(form.Edit1->Text(), "2");
    EXPECT_EQ(received(), QStringList{"01:20,00"});
    enter(form.Edit1);
    EXPECT_EQ(assigned(), "01:20,00");
    storeWithPenalty("0");
    EXPECT_DOUBLE_EQ(value(2, "traing"), 80);
    EXPECT_TRUE(received().isEmpty());
}

// The focus stays where the operator types: the digits of a start number
// go on into its field while times arrive, and the oldest one is his.
TEST_F(WaitingTimes, WithoutFullAutomaticTheTypedStartNumberTakesTheOldestTime) {
    fullAutomatic(false);
    finishes({"1:10.00"});
    typeInto(form.Edit1, "3");
    finishes({"1:20.00", "1:30.00"});
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    EXPECT_EQ(form.Edit1->Text(), "3");
    enter(form.Edit1);
    EXPECT_EQ(assigned(), "01:10,00");
    storeWithPenalty("0");
    for (const auto& [startnr, time] : {std::pair{"1", "01:20,00"}, std::pair{"2", "01:30,00"}}) {
        ui::setFocus(form.Edit1);
        QTest::keyClick(form.Edit1, Qt::Key_Backspace);
        typeInto(form.Edit1, startnr);
        enter(form.Edit1);
        EXPECT_EQ(assigned(), time);
        storeWithPenalty("0");
    }
    EXPECT_DOUBLE_EQ(value(3, "traing"), 70);
    EXPECT_DOUBLE_EQ(value(1, "traing"), 80);
    EXPECT_DOUBLE_EQ(value(2, "traing"), 90);
    EXPECT_TRUE(received().isEmpty());
}

}  // namespace
