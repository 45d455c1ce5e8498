// A timing device that disappears mid-event (its pseudo-terminal hangs up,
// as an unplugged adapter does): the loss is shown and logged, F8 closes
// the dead port without an error, and once the device is back F8 connects
// it again, the status bar says so and then shows the backup state again,
// and its times are listed.
#include "core/serial/serialport.h"
#include "tests/platform/comm/ptypair.h"
#include "tests/windows/mainwindow/deviceinputfixture.h"

#include <QDir>
#include <QTest>
#include "platform/ui/statusbar.h"

namespace {

using namespace std::chrono_literals;

const QByteArray finishLine = "T0001 001 00 000    1:23.45\r\n";

class UnpluggedDevice : public DeviceInputTest {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseHeuerCp520();
        load(7);
    }
    void sendLine(const testpty::PtyPair& pty, int listedAfter) {
        pty.writePaced(finishLine, testpty::characterTime(9600));
        ASSERT_TRUE(settle([&] { return receivedCount(listedAfter); })) << received().join('|').toStdString();
    }
    QStringList errorBoxes() { return window.dialogs().texts().filter("ERROR"); }
};

TEST_F(UnpluggedDevice, LossIsShownAndLoggedF8ClosesAndReconnectingListsTimesAgain) {
    const QString backupState = form.StatusBar1->SimpleText();
    auto device = std::make_unique<testpty::PtyPair>();
    device->mapPort("COM5");
    form.ComPort1->SetPort("COM5");
    form.uhrVerbinden(false);  // as the start-up reconnect does
    EXPECT_EQ(form.StatusBar1->SimpleText(), backupState);
    ASSERT_TRUE(form.ComPort1->Connected());
    sendLine(*device, 1);

    device->closeMaster();
    ASSERT_TRUE(settle([&] { return form.Panel3->Color() == ui::clRed; }));
    const QString log = mainfixture::readLog(logs::protocolLogPath());
    EXPECT_TRUE(log.contains("Zeitmessgerät an COM5 (" + device->slavePath() + ") getrennt")) << log.toStdString();
    EXPECT_TRUE(form.StatusBar1->SimpleText().contains("getrennt"));

    QTest::keyClick(form.Edit1, Qt::Key_F8);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('|').toStdString();
    EXPECT_FALSE(form.ComPort1->Connected());
    EXPECT_EQ(form.Panel3->Color(), ui::clBtnFace);

    device = std::make_unique<testpty::PtyPair>();  // plugged in again
    device->mapPort("COM5");
    QTest::keyClick(form.Edit1, Qt::Key_F8);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('|').toStdString();
    ASSERT_TRUE(form.ComPort1->Connected());
    EXPECT_EQ(form.Panel3->Color(), ui::clLime);
    EXPECT_EQ(form.StatusBar1->SimpleText(), "Zeitmessgerät an COM5 (" + device->slavePath() + ") wieder verbunden.");
    sendLine(*device, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.StatusBar1->SimpleText() == backupState; }, 7000))
        << form.StatusBar1->SimpleText().toStdString();
    form.uhrTrennen();
}

// The port's message stays as it is; a second line names the COM port,
// the Linux device and the cause.
TEST_F(UnpluggedDevice, AMissingDeviceIsNamedInTheMessage) {
    // A node that never existed: a closed pseudo-terminal's number may be
    // handed to a test running beside this one at once.
    const QString slave = QDir::homePath() + "/ttyUSB9";
    testpty::mapPortTo("COM5", slave);
    form.ComPort1->SetPort("COM5");
    QTest::keyClick(form.Edit1, Qt::Key_F8);
    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_EQ(errorBoxes()[0], "ERROR: Unable to open com port (win error code: 2)\nCOM5 (" + slave + "): " + slave +
                                   " nicht vorhanden (Gerät angeschlossen?)");
    EXPECT_FALSE(form.ComPort1->Connected());
}

}  // namespace
