/*
 * Runs TSerialPort over PosixComm against a pseudo-terminal mapped to COM2. The tests check the
 * terminal attributes set on open, non-blocking empty reads, delivery on the main thread, closing
 * with a delivery pending, a hung-up device, refusal of a second opener, and the message for a
 * missing device.
 */
#include <gtest/gtest.h>

#include <termios.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <chrono>
#include <thread>

#include "core/serial/handlererrors.h"
#include "core/serial/serialport.h"
#include "platform/comm/posixcomm.h"
#include "tests/core/serial/portfixture.h"
#include "tests/platform/comm/ptypair.h"
#include "tests/support/testenv.h"

namespace {

using namespace serialport;
using namespace std::chrono_literals;

// ComPort1 as the main window sets it up, on a pseudo-terminal named COM2.
class PortOnPty : public ::testing::Test {
  protected:
    // COM2 is mapped before the port exists. The raw device pointer is kept so tests can inspect
    // the file descriptor. The handler gathers every part into received and records each count.
    PortOnPty() {
        pty.mapPort("COM2");
        auto posix = std::make_unique<comm::PosixComm>();
        device = posix.get();
        port = std::make_unique<TSerialPort>(nullptr, std::move(posix));
        port->SetPort("COM2");
        port->OnRxChar = [this](QObject*, int count) {
            handlerOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            counts.push_back(count);
            std::string part;
            port->ReadStr(part, count);
            received += part;
        };
    }

    // Members are destroyed in reverse order, so the port goes before the pseudo-terminal and the
    // isolated home it depends on.
    testenv::IsolatedHome home;
    testpty::PtyPair pty;
    comm::PosixComm* device = nullptr;
    std::unique_ptr<TSerialPort> port;
    std::vector<int> counts;
    std::string received;
    bool handlerOnMain = false;
};

// Defaults must set 9600 baud, CS8 without parity, two stop bits or RTS/CTS, and no CR translation
// or software flow. Changing the rate while open reapplies it at once.
TEST_F(PortOnPty, OpensWithTheTerminalSetAsTheBlockSays) {
    port->Open();
    termios tio{};
    ASSERT_EQ(tcgetattr(device->fd(), &tio), 0);
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B9600));
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON | IXOFF), 0u);
    port->SetBaudRate(br2400);
    ASSERT_EQ(tcgetattr(device->fd(), &tio), 0);
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B2400));
}

// The read must not block on an empty queue, and it clears the target string.
TEST_F(PortOnPty, EmptyReadReturnsZeroAtOnce) {
    port->Open();
    std::string text = "x";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port->ReadStr(text, 100), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(port->InputCount(), 0);
}

// The line may come in several calls, so the counts are summed. The line has 28 characters,
// including the carriage return.
TEST_F(PortOnPty, DeviceLineArrivesThroughOnRxCharOnTheMainThread) {
    port->Open();
    pty.write("T0001 001 00 000    1:23.45\r");
    ASSERT_TRUE(spinUntil([&] { return received.find('\r') != std::string::npos; }));
    EXPECT_EQ(received, "T0001 001 00 000    1:23.45\r");
    EXPECT_TRUE(handlerOnMain);
    int total = 0;
    for (int c : counts) total += c;
    EXPECT_EQ(total, 28);
}

TEST_F(PortOnPty, CloseWithADeliveryPendingReturnsPromptlyAndNothingFiresAfterIt) {
    port->Open();
    pty.write("0001 SZ     01:23.45\r");
    // Without the event loop running, the arrival's delivery stays pending.
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    port->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    QTest::qWait(30);
    EXPECT_TRUE(counts.empty());
}

// Closing the master hangs up the terminal, which ends the worker but leaves the port connected
// until Close.
TEST_F(PortOnPty, UnpluggedDeviceEndsTheEventThreadAndThePortStillCloses) {
    port->Open();
    pty.closeMaster();
    ASSERT_TRUE(spinUntil([&] { return !port->EventThreadActive(); }));
    EXPECT_TRUE(port->Connected());
    EXPECT_NO_THROW(port->Close());
    EXPECT_FALSE(port->Connected());
}

// A second port on the same device fails to open with code 1 and Windows code 5.
TEST_F(PortOnPty, SecondProgramCannotOpenThePort) {
    port->Open();
    TSerialPort other;
    other.SetPort("COM2");
    try {
        other.Open();
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.Code, 1);
        EXPECT_EQ(e.WinCode, 5);
    }
}

// The ports.ini under the isolated config dir maps COM16 to a path that does not exist, so opening
// fails with Windows code 2.
TEST(PortOnMissingDevice, OpenFailsWithCode1AndError2) {
    testenv::IsolatedHome home;
    TSerialPort port;
    port.SetPort("COM16");
    QFile(home.configDir() + "/ports.ini").remove();
    QDir().mkpath(home.configDir());
    QFile file(home.configDir() + "/ports.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ports]\nCOM16=/nonexistent/ttyQB\n");
    file.close();
    try {
        port.Open();
        FAIL();
    } catch (const ESerialPort& e) {
        // The port's own message, and a second line naming port, device and cause.
        EXPECT_EQ(e.message(),
                  "Unable to open com port (win error code: 2)\n"
                  "COM16 (/nonexistent/ttyQB): /nonexistent/ttyQB nicht vorhanden (Gerät angeschlossen?)");
    }
    // A failed open leaves the port disconnected.
    EXPECT_FALSE(port.Connected());
}

}  // namespace
