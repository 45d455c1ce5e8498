// Lines that reach the program together, in one read of the port: several
// finishes, start lines beside a finish, noise ended by a carriage return,
// a line split right after a complete one, and everything the device sent
// while the main thread was held busy. Each line is handled in the order it
// arrived, as if it had come alone, for each device family.
#include "tests/windows/mainwindow/deviceinputfixture.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/infoscreen/infoscreen.h"

#include <QTest>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A device family's lines: a finish whose time is 01:<seconds>,45, a line
// that starts a run, and what the device log keeps of each.
struct Format {
    const char* device;
    serialport::TBaudRate rate;
    QByteArray (*finish)(int seconds);
    QStringList (*finishLogged)(int seconds);
    QByteArray startLine;
    QStringList startLogged;
    QStringList noiseLogged;     // of the line "x\r"
    bool finishStopsTheBlinker;  // the info screen's blinker of the run
};

QString time(int seconds) { return QStringLiteral("01:%1,45").arg(seconds, 2, 10, QLatin1Char('0')); }

QByteArray algeFinish(int seconds) {
    return QStringLiteral("%1 SZ     01:%2.45\r")
        .arg(seconds, 4, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .toLatin1();
}
QStringList algeLogged(int seconds) { return {QString::fromLatin1(algeFinish(seconds)), time(seconds)}; }

QByteArray cp520Finish(int seconds) {
    return QStringLiteral("T%1 001 00 000    1:%2.45\r\n")
        .arg(seconds, 4, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .toLatin1();
}
QStringList cp520Logged(int seconds) { return {QString::fromLatin1(cp520Finish(seconds)).trimmed()}; }

QByteArray heuer502Finish(int seconds) {
    return QStringLiteral(" 0002  01%1\r").arg(seconds * 100 + 45, 4, 10, QLatin1Char('0')).toLatin1();
}
QStringList nothingLogged(int) { return {}; }

const Format formats[] = {
    {"ALGE S4",
     serialport::br9600,
     algeFinish,
     algeLogged,
     "0001 ST     00:05.00\r",
     {"0001 ST     00:05.00\r"},
     {"x\r"},
     false},
    {"HEUER CP 520", serialport::br9600, cp520Finish, cp520Logged, "S0001 001 00 000    0:05.00\r\n", {}, {}, true},
    {"HEUER 502", serialport::br2400, heuer502Finish, nothingLogged, " 0001  000500\r", {}, {}, false},
};

void PrintTo(const Format& format, std::ostream* os) { *os << format.device; }

std::string formatName(const ::testing::TestParamInfo<Format>& info) {
    return QString(info.param.device).remove(' ').toStdString();
}

class LinesTogether : public DeviceInputTest, public ::testing::WithParamInterface<Format> {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseDevice(GetParam().device);
        load(7);
    }
    QByteArray finishes(int first, int count) const {
        QByteArray bytes;
        for (int s = first; s < first + count; ++s) bytes += GetParam().finish(s);
        return bytes;
    }
    QStringList times(int first, int count) const {
        QStringList listed;
        for (int s = first; s < first + count; ++s) listed << time(s);
        return listed;
    }
    QStringList logged(int first, int count) const {
        QStringList lines;
        for (int s = first; s < first + count; ++s) lines << GetParam().finishLogged(s);
        return lines;
    }
    // Waits until that many times are listed and nothing is left pending.
    bool listed(int count) {
        return settle([&] { return receivedCount(count) && pub_empfangspuffer.isEmpty(); });
    }

    DeviceSimulator device{*form.ComPort1, GetParam().rate};
};

TEST_P(LinesTogether, SeveralFinishesInOneWriteAreEachListedAndLoggedInOrder) {
    int first = 10;
    for (const int count : {2, 3, 10}) {
        form.ListBox5->clear();
        device.sendAtOnce(finishes(first, count));
        ASSERT_TRUE(listed(count)) << count << ": " << received().join('|').toStdString();
        EXPECT_EQ(received(), times(first, count));
        EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
        first += count;
    }
    EXPECT_EQ(clockLog(), logged(10, first - 10));
    // The info screen shows the last finish, as after lines that came apart.
    EXPECT_EQ(Form6->Label4->Caption(), time(first - 1));
}

TEST_P(LinesTogether, StartLinesBeforeAndAfterAFinishCostItNothing) {
    const Format f = GetParam();
    device.sendAtOnce(f.startLine + f.finish(21) + f.startLine);
    ASSERT_TRUE(listed(1));
    device.sendAtOnce(f.finish(22));
    ASSERT_TRUE(listed(2));
    EXPECT_EQ(received(), (QStringList{time(21), time(22)}));
    EXPECT_EQ(clockLog(), f.startLogged + f.finishLogged(21) + f.startLogged + f.finishLogged(22));
}

TEST_P(LinesTogether, AStartImpulseBesideAFinishStartsTheRunAndTheFinishIsListed) {
    device.sendAtOnce("A0001\r" + GetParam().finish(23));
    ASSERT_TRUE(listed(1));
    EXPECT_EQ(received(), QStringList{time(23)});
    // The impulse started the blinker of the training on the info screen.
    EXPECT_EQ(Form6->Timer1->isActive(), !GetParam().finishStopsTheBlinker);
}

TEST_P(LinesTogether, NoiseEndedByACarriageReturnDoesNotCostTheFinishAfterIt) {
    const Format f = GetParam();
    device.sendAtOnce("x\r" + f.finish(24));
    ASSERT_TRUE(listed(1));
    EXPECT_EQ(received(), QStringList{time(24)});
    EXPECT_EQ(clockLog(), f.noiseLogged + f.finishLogged(24));
}

TEST_P(LinesTogether, ALineSplitRightAfterACompleteLineWaitsForItsRest) {
    const QByteArray second = GetParam().finish(26);
    const QByteArray firstPiece = second.left(9);
    device.sendAtOnce(GetParam().finish(25) + firstPiece);
    ASSERT_TRUE(settle([&] { return receivedCount(1) && pub_empfangspuffer == firstPiece; }));
    device.sendAtOnce(second.mid(9));
    ASSERT_TRUE(listed(2));
    EXPECT_EQ(received(), (QStringList{time(25), time(26)}));
    EXPECT_EQ(clockLog(), logged(25, 2));
}

// The device goes on sending while the main thread is held (a print, a
// large store): what it sent meanwhile is all there once the thread is free.
TEST_P(LinesTogether, TwentyLinesSentWhileTheMainThreadIsBusyAreAllListed) {
    const QByteArray lines = finishes(30, 20);
    std::thread writer([&] { device.pty().writePaced(lines, device.characterTime() / 4); });
    std::this_thread::sleep_for(2s);
    writer.join();
    ASSERT_TRUE(listed(20)) << received().join('|').toStdString();
    EXPECT_EQ(received(), times(30, 20));
    EXPECT_EQ(clockLog(), logged(30, 20));
}

INSTANTIATE_TEST_SUITE_P(Devices, LinesTogether, ::testing::ValuesIn(formats), formatName);

}  // namespace
