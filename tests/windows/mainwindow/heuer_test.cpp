// HEUER 502 lines at 2400 baud and HEUER CP 520/540/545 lines at 9600 baud
// from the simulated device, the start impulse, and "Full Automatic"
// assigning the received time to the proposed start number.
#include "core/serial/serialport.h"
#include "tests/windows/mainwindow/deviceinputfixture.h"
#include "windows/infoscreen/infoscreen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

class Heuer502Input : public DeviceInputTest {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseHeuer502();
        load(7);
    }
    void sendLine(const QByteArray& line) { sendHeuerLine(device, line); }
    DeviceSimulator device{*form.ComPort1, serialport::br2400};
};

TEST_F(Heuer502Input, ChannelAboveOneListsTheTimeAndNothingIsLogged) {
    sendLine(" 0001  012345\r");
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(form.Panel8->Color(), ui::clLime);
    EXPECT_EQ(form.Panel3->Color(), ui::clLime);
    EXPECT_EQ(form.Panel22->Color(), ui::clBtnFace);

    sendLine(" 0002  012345\r");
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(Form6->Label4->Caption(), "01:23,45");
    EXPECT_EQ(form.Panel22->Color(), ui::clRed);
    EXPECT_FALSE(QFile::exists(logs::clockProtocolLogPath()));
    EXPECT_FALSE(QFile::exists(logs::timeStripLogPath()));
}

TEST_F(Heuer502Input, LineWithoutChannelNumberListsNothingAndLaterLinesStillArrive) {
    sendLine(" ABCD  012345\r");
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("HEUER 502 Kanal ist keine Zahl: ABCD  012345"));
    sendLine(" 0003  000512\r");
    EXPECT_EQ(received(), QStringList{"00:05,12"});
}

TEST_F(Heuer502Input, LineSplitAtEveryByteIsDecodedOnce) {
    const QByteArray line = " 0002  012345\r";
    for (int k = 1; k < line.size(); ++k) {
        device.sendAtOnce(line.left(k));
        ASSERT_TRUE(settle([&] { return pub_empfangspuffer == line.left(k); })) << k;
        device.sendAtOnce(line.mid(k));
        ASSERT_TRUE(settle([&] { return receivedCount(k); })) << k;
    }
    EXPECT_EQ(received(), QStringList(line.size() - 1, "01:23,45"));
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());
}

class HeuerCp520Input : public DeviceInputTest {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseHeuerCp520();
        load(7);
    }
    DeviceSimulator device{*form.ComPort1, serialport::br9600};
};

TEST_F(HeuerCp520Input, LinesEndingInCarriageReturnLineFeedOrCarriageReturnAlone) {
    for (const QByteArray line : {"T0001 001 00 000    1:23.45\r\n", "S0001 001 00 000    1:24.00\r\n",
                                  "T0002 001 00 000    0:00.00\r\n", "T0003 001 00 000       5.23\r"})
        sendHeuerLine(device, line);
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());
    EXPECT_EQ(received(), (QStringList{"01:23,45", "00:05,23"}));
    // The device log keeps the trimmed finish lines, the zero one too.
    EXPECT_EQ(clockLog(), (QStringList{"T0001 001 00 000    1:23.45", "T0002 001 00 000    0:00.00",
                                       "T0003 001 00 000       5.23"}));
    EXPECT_EQ(timeStripLog(), clockLog());
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(form.Panel22->Color(), ui::clRed);
    EXPECT_EQ(form.Panel8->Color(), ui::clLime);
    EXPECT_EQ(form.Panel3->Color(), ui::clLime);
    EXPECT_EQ(Form6->Label23->Caption(), "Lauf beendet");
    EXPECT_EQ(Form6->Panel2->Color(), ui::clRed);
    EXPECT_EQ(Form6->Label24->Caption(), "00:05,23");
    EXPECT_EQ(Form6->Label4->Caption(), "00:05,23");
    EXPECT_EQ(Form6->Label4->Color(), ui::clWhite);
    EXPECT_EQ(Form6->Label7->Color(), ui::clWhite);
    EXPECT_FALSE(Form6->Timer1->isActive());
    EXPECT_FALSE(Form6->Timer4->isActive());
}

// The line feed after the carriage return comes a character later, on its
// own: it ends the finish line and starts no run on the info screen.
TEST_F(HeuerCp520Input, TheLineFeedAfterAFinishLeavesTheInfoScreenShowingTheFinish) {
    form.Panel8->setColor(ui::clBtnFace);
    device.send("T0001 001 00 000    1:23.45\r");
    ASSERT_TRUE(settle([&] { return form.Panel8->Color() == ui::clLime; }));
    device.send("\n");
    ASSERT_TRUE(settle([&] { return form.ComPort1->InputCount() == 0; }));
    QApplication::processEvents();
    EXPECT_EQ(Form6->Label23->Caption(), "Lauf beendet");
    EXPECT_FALSE(Form6->Timer4->isActive());
    EXPECT_EQ(received(), QStringList{"01:23,45"});
}

// A line and its line feed reach the program in one call: the line feed
// alone, once the program had taken the line, cost the main thread nearly as
// much as the line.
// A line feed that comes later than the pause ending a run of bytes (the
// writer held up on a busy machine) is rightly reported on its own: such a
// try proves nothing and is sent again.
TEST_F(HeuerCp520Input, LineAndItsLineFeedAreHandledInOneCall) {
    using Clock = std::chrono::steady_clock;
    int calls = 0;
    const auto handler = form.ComPort1->OnRxChar;
    form.ComPort1->OnRxChar = [&](QObject* sender, int count) {
        ++calls;
        handler(sender, count);
    };
    const std::chrono::microseconds character = device.characterTime();
    int proving = 0;
    for (int attempt = 0; attempt < 10 && proving < 2; ++attempt) {
        const int callsBefore = calls;
        const int listed = form.ListBox5->count();
        Clock::duration gap{};
        std::thread writer([&] {
            device.pty().write("T0001 001 00 000    1:23.45\r");
            const Clock::time_point returnWritten = Clock::now();
            // Later than the program takes the line, sooner than the pause.
            std::this_thread::sleep_for(2 * character);
            device.pty().write("\n");
            gap = Clock::now() - returnWritten;
        });
        // The event loop waits for the port's report, as the program's does
        // (settle looks only every ten milliseconds).
        QTimer wake;
        wake.start(5);
        const QDeadlineTimer deadline(2000);
        while (!receivedCount(listed + 1) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const bool arrived = receivedCount(listed + 1);
        writer.join();
        ASSERT_TRUE(arrived);
        ASSERT_TRUE(settle([&] { return form.ComPort1->InputCount() == 0; }));
        QTest::qWait(int(3 * character.count() / 1000) + 20);
        if (gap > 3 * character - std::chrono::microseconds(300)) continue;
        EXPECT_EQ(calls - callsBefore, 1) << "try " << attempt;
        ++proving;
    }
    EXPECT_EQ(proving, 2);
    EXPECT_TRUE(pub_empfangspuffer.isEmpty());
}

TEST_F(HeuerCp520Input, LogThatCannotBeWrittenIsReportedAfterTheTimeIsListed) {
    const QString logFolder = pub_basisordner;
    // A file where the log folder belongs: no log can be written.
    QFile blocker(window.home() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    pub_basisordner = blocker.fileName();
    sendHeuerLine(device, "T0001 001 00 000    1:23.45\r\n");
    pub_basisordner = logFolder;
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_EQ(Form6->Label4->Caption(), "01:23,45");
    ASSERT_FALSE(window.dialogs().texts().isEmpty());
    EXPECT_TRUE(window.dialogs().texts().first().startsWith("ERROR: Protokolldatei "))
        << window.dialogs().texts().first().toStdString();
}

TEST_F(HeuerCp520Input, LineSplitAtEveryByteIsDecodedOnce) {
    const QByteArray line = "T0001 001 00 000    1:23.45\r\n";
    for (int k = 1; k < line.size(); ++k) {
        device.sendAtOnce(line.left(k));
        // A line feed left from the line before may lead the buffer; a
        // first piece with the carriage return is a line of its own.
        if (line.left(k).contains('\r'))
            ASSERT_TRUE(settle([&] { return receivedCount(k); })) << k;
        else
            ASSERT_TRUE(settle([&] { return pub_empfangspuffer.endsWith(line.left(k)); })) << k;
        device.sendAtOnce(line.mid(k));
        ASSERT_TRUE(settle([&] { return receivedCount(k); })) << k;
    }
    EXPECT_EQ(received(), QStringList(line.size() - 1, "01:23,45"));
}

struct ImpulseCase {
    ui::TColor startPanel;
    ui::TColor startPanelAfter;
    bool blinks;
};

class StartImpulse : public HeuerCp520Input, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(StartImpulse, StartsTheRunOnlyFromTheIdleStartPanel) {
    form.Label9->setCaption("Lauf 1        ");
    form.Panel22->setColor(GetParam().startPanel);
    sendHeuerLine(device, "A0001\r");
    EXPECT_EQ(form.Panel22->Color(), GetParam().startPanelAfter);
    EXPECT_EQ(Form6->Timer2->isActive(), GetParam().blinks);
    EXPECT_EQ(Form6->Label23->Caption(), "gestartet zum 1. Wertungslauf");
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(clockLog().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Panel, StartImpulse,
                         ::testing::Values(ImpulseCase{ui::clBtnFace, ui::clLime, true},
                                           ImpulseCase{ui::clYellow, ui::clYellow, false},
                                           ImpulseCase{ui::clRed, ui::clRed, false}));

// "Full Automatic": the time goes to the proposed start number by itself;
// the operator only types the penalty.
class FullAutomatic : public HeuerCp520Input {
  protected:
    void SetUp() override {
        HeuerCp520Input::SetUp();
        form.zeigeTagHeuerAnzeige();
        form.CheckBox1->setChecked(true);
        ui::setFocus(form.Edit1);
        QTest::keyClick(form.Edit1, Qt::Key_F8);  // time transfer on
        ASSERT_EQ(pub_uhrverbunden, 1);
    }
};

TEST_F(FullAutomatic, FinishIsAssignedToTheProposedDriverAndStoredWithThePenalty) {
    device.send("T0001 001 00 000    1:23.45\r\n");
    ASSERT_TRUE(settle([&] { return form.Edit2->Text() == "01"; }));
    EXPECT_EQ(form.Edit3->Text(), "23,45");
    EXPECT_EQ(QApplication::focusWidget(), form.Edit4);

    form.Edit4->setText("2");
    QTest::keyClick(form.Edit4, Qt::Key_Return);
    const mainfixture::DbfRow row = window.folder().readTeilnehmer().at(7);
    EXPECT_EQ(row.value("training"), "83.45");
    EXPECT_EQ(row.value("straftr"), "2.0");
    EXPECT_EQ(row.value("traing"), "85.45");
    EXPECT_EQ(row.value("lauf_1"), "0.0");
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(pub_backlist.last(), "01:23,45");
    // The next driver of the pair is proposed for his training.
    EXPECT_EQ(form.Edit1->Text(), "8");
}

}  // namespace
