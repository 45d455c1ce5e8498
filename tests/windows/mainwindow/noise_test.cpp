// Noise on the line: a stray byte, random bytes, NULs and a long run
// without a line end before a device line never cost that line and never
// list a bogus time; a finish with a time no run can take is reported and
// lists nothing.
#include "core/devicelines/lineformats.h"
#include "tests/windows/mainwindow/deviceinputfixture.h"

#include <QTest>

#include <random>

namespace {

const QByteArray cp520Line = "T0001 001 00 000    1:23.45\r\n";
const QByteArray heuer502Line = " 0002  012345\r";
const QByteArray algeLine = "0001 SZ     01:23.45   000012\r";

QString errorLog() { return mainfixture::readLog(logs::protocolLogPath()); }

// Bytes of every value but the line end, so that the run stays one line.
QByteArray randomBytes(int count, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    while (bytes.size() < count) {
        const char c = static_cast<char>(random() & 0xff);
        if (c != '\r') bytes += c;
    }
    return bytes;
}

struct Device {
    const char* name;
    serialport::TBaudRate rate;
    QByteArray line;
};

class NoisyDevice : public DeviceInputTest, public ::testing::WithParamInterface<Device> {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseDevice(GetParam().name);
        load(7);
    }
    // Sends a run of bytes faster than the port's queue takes them, then its
    // line end at the device's pace, and waits until the program has handled
    // that line (every line lands in the time strip log or lights the list
    // frame, and empties the buffer). A full queue drops what comes on top
    // of it, the line end too, as a real port does; the line end is sent
    // again until one arrives.
    void sendNoiseLine(const QByteArray& noise) {
        form.Panel8->setColor(ui::clBtnFace);
        const qsizetype events = timeStripLog().size();
        device.flood(noise);
        const auto handled = [&] {
            return pub_empfangspuffer.isEmpty() &&
                   (form.Panel8->Color() == ui::clLime || timeStripLog().size() > events);
        };
        for (int attempt = 0; attempt < 10 && !handled(); ++attempt) {
            device.send("\r");
            (void)QTest::qWaitFor(handled, 300);
        }
        ASSERT_TRUE(handled());
    }
    // The device line itself, after noise on the same line.
    void sendLineAfter(const QByteArray& noise) {
        form.Panel8->setColor(ui::clBtnFace);
        const qsizetype events = timeStripLog().size();
        device.flood(noise);
        device.send(GetParam().line);
        ASSERT_TRUE(settle([&] { return form.Panel8->Color() == ui::clLime || timeStripLog().size() > events; }));
    }
    DeviceSimulator device{*form.ComPort1, GetParam().rate};
};

TEST_P(NoisyDevice, AStrayByteBeforeALineDoesNotCostItsTime) {
    sendLineAfter("x");
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_TRUE(errorLog().contains("Zeitmessgerät: vor der Zeile verworfen, 1 Störzeichen: x"))
        << errorLog().toStdString();
}

TEST_P(NoisyDevice, ALongRunWithoutLineEndDoesNotCostTheNextLine) {
    sendLineAfter(QByteArray(100000, 'z'));
    EXPECT_EQ(received(), QStringList{"01:23,45"});
    EXPECT_TRUE(errorLog().contains("Störzeichen: zzz")) << errorLog().toStdString();
}

TEST_P(NoisyDevice, RandomBytesAndNulsNeverListABogusTime) {
    for (unsigned seed = 1; seed <= 5; ++seed) sendNoiseLine(randomBytes(3000, seed));
    sendNoiseLine(QByteArray(500, '\0'));
    sendNoiseLine(QByteArray(100000, '9'));
    for (const QString& time : received())
        EXPECT_TRUE(devicelines::isDeviceTime(time.toLatin1())) << time.toStdString();
    const qsizetype before = received().size();
    // The device is still heard after all of it.
    device.send(GetParam().line);
    ASSERT_TRUE(settle([&] { return received().size() == before + 1; }));
    EXPECT_EQ(received().last(), "01:23,45");
}

INSTANTIATE_TEST_SUITE_P(Devices, NoisyDevice,
                         ::testing::Values(Device{"HEUER CP 520", serialport::br9600, cp520Line},
                                           Device{"HEUER 502", serialport::br2400, heuer502Line},
                                           Device{"ALGE S4", serialport::br9600, algeLine}),
                         [](const auto& info) {
                             QString name = info.param.name;
                             return name.remove(' ').toStdString();
                         });

struct BadTime {
    const char* name;
    serialport::TBaudRate rate;
    QByteArray line;
    const char* time;
};

class BadDeviceTime : public DeviceInputTest, public ::testing::WithParamInterface<BadTime> {};

TEST_P(BadDeviceTime, IsReportedAndNothingIsListed) {
    const BadTime c = GetParam();
    chooseDevice(c.name);
    load(7);
    DeviceSimulator device{*form.ComPort1, c.rate};
    device.send(c.line);
    ASSERT_TRUE(settle([] { return errorLog().contains("ungültige Zeit"); }));
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(errorLog().contains(QStringLiteral("ungültige Zeit \"%1\"").arg(c.time))) << errorLog().toStdString();
    EXPECT_TRUE(timeProtocolLog().last().endsWith("ungültige Zeit, keine Zeit eingetragen"))
        << timeProtocolLog().join('\n').toStdString();
    EXPECT_NE(form.Panel22->Color(), ui::clRed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadDeviceTime,
    ::testing::Values(BadTime{"HEUER CP 520", serialport::br9600, "T0001 001 00 000   99:99.99\r", "99:99,99"},
                      BadTime{"HEUER 502", serialport::br2400, " 0002  xx2345\r", "xx:23,45"},
                      BadTime{"ALGE S4", serialport::br9600, "0001 SZ     01:7x.45\r", "01:7x,45"}),
    [](const auto& info) {
        QString name = info.param.name;
        return name.remove(' ').toStdString();
    });

}  // namespace
