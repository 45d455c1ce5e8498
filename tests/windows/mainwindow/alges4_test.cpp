// ALGE S4 lines from the simulated device at 9600 baud: what is listed,
// what the info screen shows and what the four logs keep.
#include "tests/windows/mainwindow/deviceinputfixture.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/infoscreen/infoscreen.h"

#include <QApplication>
#include <QFile>

namespace {

// A finish (SZ) line with an extra trailing field; only its time is listed, with a comma:
// 01:23,45.
const QByteArray finishLine = "0001 SZ     01:23.45   000012\r";

class AlgeS4Input : public DeviceInputTest {
  protected:
    // Chooses the ALGE S4 device and loads participant 7 before each test, which is why every
    // protocol line names StartNr. 7.
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseAlgeS4();
        load(7);
    }
    DeviceSimulator device{*form.ComPort1, serialport::br9600};
};

TEST_F(AlgeS4Input, StartImpulseThenFinishListsTheTimeAndShowsItOnTheInfoScreen) {
    ASSERT_TRUE(form.Label9->Caption().startsWith("Trainingslauf"));
    // A start (SA) line only logs: it turns the panels lime, starts blink timer 1 and the info
    // clock, and lists nothing.
    device.send("A0001 SA     00:00.00\r");
    ASSERT_TRUE(settle([] { return timeStripLog().size() == 1; }));
    EXPECT_EQ(form.Panel22->Color(), ui::clLime);
    EXPECT_TRUE(Form6->Timer1->isActive());
    EXPECT_EQ(Form6->Label23->Caption(), "gestartet zum Trainingslauf");
    EXPECT_EQ(Form6->Panel2->Color(), ui::clLime);
    EXPECT_TRUE(Form6->Timer4->isActive());
    EXPECT_TRUE(received().isEmpty());

    // The finish is listed as item 0 and shown on the info screen. It stops the info clock and
    // leaves the receive buffer empty.
    device.send(finishLine);
    ASSERT_TRUE(settle([&] { return receivedCount(1); }));
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(form.ListBox5->Color(), ui::clWhite);
    EXPECT_EQ(Form6->Label4->Caption(), "01:23,45");
    EXPECT_FALSE(Form6->Timer4->isActive());
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());
}

TEST_F(AlgeS4Input, EveryLineIsLoggedButOnlyFinishesAreListed) {
    // Covers a start, a finish with a blank in its number, a real finish, a zero finish and a bare
    // CR. Each is sent only once the time-strip log has grown by one, so lines never overlap.
    const QByteArray lines[] = {"0001 ST     01:25.00\r", " 001 SZ     01:26.00\r", finishLine,
                                "0001 SZ     00:00.00\r", "\r"};
    int handled = 0;
    for (const QByteArray& line : lines) {
        device.send(line);
        ASSERT_TRUE(settle([&] { return timeStripLog().size() == handled + 1; }));
        ++handled;
    }
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    // A zero finish is not listed, but shown and logged as a time.
    EXPECT_EQ(Form6->Label4->Caption(), "00:00,00");
    EXPECT_EQ(clockLog(),
              (QStringList{"0001 ST     01:25.00\r", " 001 SZ     01:26.00\r", "0001 SZ     01:23.45   000012\r",
                           "01:23,45", "0001 SZ     00:00.00\r", "00:00,00", "\r"}));
    EXPECT_EQ(timeStripLog(), (QStringList{"0001 ST     01:25.00\r", " 001 SZ     01:26.00\r",
                                           "0001 SZ     01:23.45   000012\r", "0001 SZ     00:00.00\r", "\r"}));
    // The protocol log drops the CR and appends the start-number suggestion; the bare CR leaves
    // only that suffix.
    EXPECT_EQ(timeProtocolLog(),
              (QStringList{"0001 ST     01:25.00  StartNr. 7  Vorschlag", " 001 SZ     01:26.00  StartNr. 7  Vorschlag",
                           "0001 SZ     01:23.45   000012  StartNr. 7  Vorschlag",
                           "0001 SZ     00:00.00  StartNr. 7  Vorschlag", "  StartNr. 7  Vorschlag"}));
    // The event-log viewer, opened now, has every line, the last one current.
    Form33->Show();
    const QStringList viewer = Form33->ListBox1->Items().all();
    ASSERT_EQ(viewer.size(), 5);
    EXPECT_EQ(viewer.last(), "\r");
    EXPECT_EQ(Form33->ListBox1->ItemIndex(), 4);
}

// The line has 21 bytes, so k runs from 1 to 20. The first part waits in pub_empfangspuffer and
// lists nothing new. The rest completes the line and lists it once, giving 20 identical times in
// all.
TEST_F(AlgeS4Input, LineSplitAtEveryByteIsDecodedOnceWhenTheCarriageReturnArrives) {
    const QByteArray line = "0001 SZ     01:23.45\r";
    for (int k = 1; k < line.size(); ++k) {
        device.sendAtOnce(line.left(k));
        ASSERT_TRUE(settle([&] { return pub_empfangspuffer == line.left(k); })) << k;
        EXPECT_EQ(form.ListBox5->count(), k - 1);
        device.sendAtOnce(line.mid(k));
        ASSERT_TRUE(settle([&] { return receivedCount(k); })) << k;
        EXPECT_TRUE(pub_empfangspuffer.isEmpty());
    }
    EXPECT_EQ(received(), QStringList(line.size() - 1, "01:23,45"));
}

TEST_F(AlgeS4Input, EachLineOfOneReadIsLoggedWithTheProposedStartNumberAndShownInTheEventLog) {
    // Both lines arrive in one read; each is decoded and logged separately, with its decoded time
    // right after it in the clock log.
    device.sendAtOnce("0001 SZ     01:23.45\r0002 SZ     01:30.00\r");
    ASSERT_TRUE(settle([&] { return receivedCount(2); }));
    EXPECT_EQ(received(), (QStringList{"01:23,45", "01:30,00"}));
    EXPECT_EQ(clockLog(), (QStringList{"0001 SZ     01:23.45\r", "01:23,45", "0002 SZ     01:30.00\r", "01:30,00"}));
    EXPECT_EQ(timeStripLog(), (QStringList{"0001 SZ     01:23.45\r", "0002 SZ     01:30.00\r"}));
    EXPECT_EQ(timeProtocolLog(), (QStringList{"0001 SZ     01:23.45  StartNr. 7  Vorschlag",
                                              "0002 SZ     01:30.00  StartNr. 7  Vorschlag"}));
    Form33->Show();
    EXPECT_EQ(Form33->ListBox1->Items().all(), (QStringList{"0001 SZ     01:23.45\r", "0002 SZ     01:30.00\r"}));
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());
}

TEST_F(AlgeS4Input, LogThatCannotBeWrittenIsReportedAfterTheTimeIsListed) {
    // With pub_basisordner pointing at an existing file, no log folder can be made. The time is
    // still listed, shown and cleared from the buffer before one error box appears. Restoring the
    // folder lets the next line through as usual.
    const QString logFolder = pub_basisordner;
    // A file where the log folder belongs: no log can be written.
    QFile blocker(window.home() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    pub_basisordner = blocker.fileName();
    device.send("0001 SZ     01:23.45\r");
    ASSERT_TRUE(settle([&] { return !window.dialogs().texts().isEmpty(); }));
    EXPECT_TRUE(window.dialogs().texts().first().startsWith("ERROR: Protokolldatei "))
        << window.dialogs().texts().first().toStdString();
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_EQ(Form6->Label4->Caption(), "01:23,45");
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());

    pub_basisordner = logFolder;
    device.send("0002 SZ     01:30.00\r");
    ASSERT_TRUE(settle([&] { return receivedCount(2); }));
    EXPECT_EQ(received(), (QStringList{"01:23,45", "01:30,00"}));
}

// A line is decoded from its own start: a line feed left over from a CR LF
// no longer shifts the positions of the next line and costs its time.
TEST_F(AlgeS4Input, LineFeedLeftFromCarriageReturnLineFeedDoesNotCostTheNextLine) {
    device.send("0001 SZ     01:23.45\r");
    ASSERT_TRUE(settle([&] { return receivedCount(1); }));
    device.send("\n");
    device.send("0002 SZ     01:30.00\r");
    ASSERT_TRUE(settle([] { return timeStripLog().size() == 2; }));
    EXPECT_EQ(received(), (QStringList{"01:23,45", "01:30,00"}));
    // Only the last two clock-log entries are checked: the second line raw and its decoded time.
    EXPECT_EQ(clockLog().mid(clockLog().size() - 2), (QStringList{"0002 SZ     01:30.00\r", "01:30,00"}));
}

TEST_F(AlgeS4Input, FullAutomaticPressesEnterAfterEveryArrivalWhileTheStartNumberFieldHasTheFocus) {
    // Counts the Enter keys reaching the start-number field and keeps them
    // from assigning, so that the field keeps the focus.
    int enters = 0;
    form.Edit1->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return) return;
        ++enters;
        key = 0;
    };
    // With CheckBox1 on and Edit1 focused, partial data already brings one Enter, and completing
    // the line brings a second.
    form.CheckBox1->setChecked(true);
    ui::setFocus(form.Edit1);
    ASSERT_TRUE(form.Edit1->hasFocus());

    device.sendAtOnce("0001 SZ  ");
    ASSERT_TRUE(settle([] { return pub_empfangspuffer == "0001 SZ  "; }));
    ASSERT_TRUE(settle([&] { return enters == 1; }));
    device.sendAtOnce("   01:23.45\r");
    ASSERT_TRUE(settle([&] { return receivedCount(1) && enters == 2; }));

    // With the box off, a full line arrives without an Enter. processEvents lets any queued key
    // land before the count is checked.
    form.CheckBox1->setChecked(false);
    device.sendAtOnce("0001 SZ     01:24.00\r");
    ASSERT_TRUE(settle([&] { return receivedCount(2); }));
    QApplication::processEvents();
    EXPECT_EQ(enters, 2);
}

}  // namespace
