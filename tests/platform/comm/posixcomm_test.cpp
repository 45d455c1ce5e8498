/*
 * Tests PosixComm, which offers a Windows-style serial API (createFile, setCommState, readFile,
 * clearCommError, waitCommEvent, purgeComm) on POSIX terminals. The tests use a pseudo-terminal
 * whose slave is mapped to a COM name in an isolated ports.ini. The PtyDevice fixture opens COM7
 * at 9600 baud with 8 data bits. Tests write bytes to the master and check what the device queues,
 * reads and reports; waits run on another thread and are ended by a StopSignal or a hang-up. The
 * last tests check the open errors and the operator hints made from errno.
 */
#include <gtest/gtest.h>

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "platform/comm/customrate.h"
#include "platform/comm/errnomap.h"
#include "platform/comm/posixcomm.h"
#include "platform/comm/stopsignal.h"
#include "tests/platform/comm/ptypair.h"
#include "tests/support/testenv.h"

namespace {

using namespace std::chrono_literals;

// This is the device-namespace form that createFile is given, as opposed to plain COM7.
constexpr auto kCom7 = R"(\\.\COM7)";

// Xon and Xoff differ on purpose: translateDcb refuses a DCB where they are equal and fInX is set.
comm::DCB dcbAt(uint32_t rate) {
    comm::DCB dcb;
    dcb.BaudRate = rate;
    dcb.Flags = comm::fBinary;
    dcb.ByteSize = 8;
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    return dcb;
}

// An open device on a pseudo-terminal mapped to COM7.
class PtyDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        // The mapping must be written before createFile, which finds COM7's device through
        // ports.ini.
        pty.mapPort("COM7");
        ASSERT_EQ(device.createFile(kCom7), comm::ERROR_SUCCESS);
        ASSERT_EQ(device.setCommState(dcbAt(9600)), comm::ERROR_SUCCESS);
        // A MAXDWORD read interval with zero read multiplier and constant makes readFile return
        // whatever is queued at once, as EmptyReadReturnsNothingAtOnce checks.
        ASSERT_EQ(device.setCommTimeouts({comm::MAXDWORD, 0, 0, 100, 1000}), comm::ERROR_SUCCESS);
    }

    // clearCommError also clears the error flags, so a test that watches errors must not call this
    // helper meanwhile.
    uint32_t queued() {
        uint32_t errors = 0;
        comm::COMSTAT stat;
        EXPECT_EQ(device.clearCommError(errors, stat), comm::ERROR_SUCCESS);
        return stat.cbInQue;
    }

    // The pseudo-terminal hands bytes over asynchronously. This polls in 1 ms steps for up to 2 s
    // and returns false on timeout, so callers can ASSERT on it.
    bool waitForQueued(uint32_t count) {
        const auto until = std::chrono::steady_clock::now() + 2s;
        while (queued() < count) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    testenv::IsolatedHome home;
    testpty::PtyPair pty;
    comm::PosixComm device;
};

TEST_F(PtyDevice, TerminalSettingsReadBack) {
    termios tio{};
    ASSERT_EQ(tcgetattr(device.fd(), &tio), 0);
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B9600));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & PARENB, 0u);
    // With ICRNL and IXON off, CR is not turned into LF, and bytes 17 and 19 reach the program
    // instead of acting as flow control.
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON), 0u);

    ASSERT_EQ(device.setCommState(dcbAt(2400)), comm::ERROR_SUCCESS);
    ASSERT_EQ(tcgetattr(device.fd(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B2400));

    // 31250 has no termios speed constant, so setCommState sets it through the custom rate, and
    // readCustomRate reads it back.
    ASSERT_EQ(device.setCommState(dcbAt(31250)), comm::ERROR_SUCCESS);
    uint32_t rate = 0;
    ASSERT_EQ(comm::readCustomRate(device.fd(), rate), 0);
    EXPECT_EQ(rate, 31250u);
}

TEST_F(PtyDevice, EmptyReadReturnsNothingAtOnce) {
    char buffer[16];
    int read = -1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(device.readFile(buffer, sizeof buffer, read), comm::ERROR_SUCCESS);
    EXPECT_EQ(read, 0);
    // The read must not wait for any timeout; 50 ms allows for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
}

TEST_F(PtyDevice, BytesArriveUnchangedIncludingCarriageReturn) {
    pty.write("ab\r");
    ASSERT_TRUE(waitForQueued(3));
    char buffer[16];
    int read = 0;
    // Reading two of the three queued bytes leaves only "\r" for the next read.
    ASSERT_EQ(device.readFile(buffer, 2, read), comm::ERROR_SUCCESS);
    EXPECT_EQ(QByteArray(buffer, read), "ab");
    ASSERT_EQ(device.readFile(buffer, sizeof buffer, read), comm::ERROR_SUCCESS);
    EXPECT_EQ(QByteArray(buffer, read), "\r");
}

TEST_F(PtyDevice, PurgeEmptiesTheInputQueue) {
    pty.write("12345");
    ASSERT_TRUE(waitForQueued(5));
    ASSERT_EQ(device.purgeComm(comm::PURGE_RXCLEAR | comm::PURGE_TXCLEAR), comm::ERROR_SUCCESS);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(PtyDevice, QueueOverflowDropsAndReportsRxOver) {
    // The input queue is limited to 4 bytes, so of the six written, two are dropped and CE_RXOVER
    // is raised.
    ASSERT_EQ(device.setupComm(4, 4), comm::ERROR_SUCCESS);
    pty.write("abcdef");
    // Errors are cleared by each query, so they are gathered until all six
    // bytes have been taken from the terminal.
    uint32_t seen = 0;
    comm::COMSTAT stat;
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!(seen & comm::CE_RXOVER) && std::chrono::steady_clock::now() < until) {
        uint32_t errors = 0;
        ASSERT_EQ(device.clearCommError(errors, stat), comm::ERROR_SUCCESS);
        seen |= errors;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(seen & comm::CE_RXOVER);
    EXPECT_EQ(stat.cbInQue, 4u);
}

TEST_F(PtyDevice, WaitReportsEachArrivalOnceAndEndsOnStop) {
    device.setCommMask(comm::EV_RXCHAR | comm::EV_RXFLAG);
    comm::StopSignal stop;
    auto waiting = std::async(std::launch::async, [&] {
        uint32_t events = 0;
        const auto result = device.waitCommEvent(events, stop);
        return std::pair(result, events);
    });
    pty.write("x");
    ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
    // Only EV_RXCHAR is reported for 'x'; EV_RXFLAG stays clear.
    EXPECT_EQ(waiting.get(), std::pair(comm::WaitResult::Event, comm::EV_RXCHAR));

    // The byte is still queued, but it has been reported: the next wait
    // blocks until something new happens.
    waiting = std::async(std::launch::async, [&] {
        uint32_t events = 0;
        return std::pair(device.waitCommEvent(events, stop), events);
    });
    // The wait is still blocked after 50 ms, which shows the queued byte is not reported again;
    // stop.set() then ends it with Stopped.
    EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    stop.set();
    ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(waiting.get().first, comm::WaitResult::Stopped);
}

// A device's line arrives character by character; it is reported as one
// arrival when its end character (the event character) arrives, and bytes
// that stop short of it once the line has paused.
TEST_F(PtyDevice, ALineIsReportedOnceAtItsEventCharacterAndARestAfterAPause) {
    comm::DCB dcb = dcbAt(9600);
    dcb.EvtChar = '\r';
    ASSERT_EQ(device.setCommState(dcb), comm::ERROR_SUCCESS);
    device.setCommMask(comm::EV_RXCHAR);
    comm::StopSignal stop;
    std::atomic<int> arrivals{0};
    std::thread waiter([&] {
        uint32_t events = 0;
        while (device.waitCommEvent(events, stop) == comm::WaitResult::Event)
            if (events & comm::EV_RXCHAR) ++arrivals;
    });
    // Each piece goes in one write: a writer paced byte by byte can stall
    // for longer than the pause that ends a report when the machine is busy.
    pty.write("T0001 001 00 000    1:23.45\r");
    // The line is 28 bytes including its '\r'. The 20 ms sleep gives a wrong second report time to
    // show before counting.
    ASSERT_TRUE(waitForQueued(28));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(arrivals, 1);

    // These 8 bytes have no '\r', so queued bytes reach 28 + 8 = 36, and the second report comes
    // only after the line pauses.
    pty.write("T0002 00");
    ASSERT_TRUE(waitForQueued(36));
    const auto reported = std::chrono::steady_clock::now() + 2s;
    while (arrivals < 2 && std::chrono::steady_clock::now() < reported) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(arrivals, 2);
    stop.set();
    waiter.join();
}

TEST_F(PtyDevice, HangUpFailsTheWaitInsteadOfSpinning) {
    device.setCommMask(comm::EV_RXCHAR);
    comm::StopSignal stop;
    auto waiting = std::async(std::launch::async, [&] {
        uint32_t events = 0;
        return device.waitCommEvent(events, stop);
    });
    // Closing the master hangs the line up; the wait must end with Failed and not loop on the dead
    // descriptor.
    pty.closeMaster();
    ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), comm::WaitResult::Failed);
    // Aborting pending work must still succeed so that the port can close.
    EXPECT_EQ(device.purgeComm(comm::PURGE_TXABORT | comm::PURGE_RXABORT), comm::ERROR_SUCCESS);
    EXPECT_EQ(device.closeHandle(), comm::ERROR_SUCCESS);
}

TEST_F(PtyDevice, NoSecondUserOfAnOpenPort) {
    comm::PosixComm second;
    // The port is still open in the fixture, so a second open is refused, and its hint names the
    // slave device.
    EXPECT_EQ(second.createFile(kCom7), comm::ERROR_ACCESS_DENIED);
    EXPECT_TRUE(second.lastErrorHint().contains(pty.slavePath()));
}

TEST_F(PtyDevice, CallsOnAClosedHandleFailWithInvalidHandle) {
    ASSERT_EQ(device.closeHandle(), comm::ERROR_SUCCESS);
    uint32_t value = 0;
    comm::COMSTAT stat;
    EXPECT_EQ(device.purgeComm(comm::PURGE_RXCLEAR), comm::ERROR_INVALID_HANDLE);
    EXPECT_EQ(device.clearCommError(value, stat), comm::ERROR_INVALID_HANDLE);
    EXPECT_EQ(device.getCommModemStatus(value), comm::ERROR_INVALID_HANDLE);
}

TEST(PosixComm, PseudoTerminalWithoutModemLinesReportsNoSignals) {
    testenv::IsolatedHome home;
    testpty::PtyPair pty;
    pty.mapPort("COM3");
    comm::PosixComm device;
    ASSERT_EQ(device.createFile(R"(\\.\COM3)"), comm::ERROR_SUCCESS);
    // status starts non-zero, so reading 0 shows that getCommModemStatus really wrote it.
    uint32_t status = 0xFFFF;
    EXPECT_EQ(device.getCommModemStatus(status), comm::ERROR_SUCCESS);
    EXPECT_EQ(status, 0u);
}

TEST(PosixComm, MissingDeviceIsFileNotFound) {
    testenv::IsolatedHome home;
    comm::PosixComm device;
    EXPECT_EQ(device.createFile(R"(\\.\COM99)"), comm::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(device.lastErrorHint(), "COM99: keinem Gerät zugeordnet (COM1 bis COM16 oder in ports.ini)");
    // An unplugged adapter: the mapped device node is gone. A closed
    // pseudo-terminal's number would do, but a test running beside this one
    // may be handed that number again at once.
    const QString path = home.home() + "/ttyUSB9";
    testpty::mapPortTo("COM4", path);
    EXPECT_EQ(device.createFile(R"(\\.\COM4)"), comm::ERROR_FILE_NOT_FOUND) << path.toStdString();
    EXPECT_EQ(device.lastErrorHint(), "COM4 (" + path + "): " + path + " nicht vorhanden (Gerät angeschlossen?)");
}

TEST(ErrnoMap, WindowsCodesAndOperatorHints) {
    // ENOENT, ENODEV and ENXIO share one code; EACCES, EPERM, EBUSY and EWOULDBLOCK share another;
    // EMFILE gets a third.
    const std::pair<int, int> cases[] = {{ENOENT, 2}, {ENODEV, 2}, {ENXIO, 2},       {EACCES, 5},
                                         {EPERM, 5},  {EBUSY, 5},  {EWOULDBLOCK, 5}, {EMFILE, 31}};
    for (auto [err, code] : cases) EXPECT_EQ(comm::winCodeFromErrno(err), code) << err;
    // Each hint has the form "COM (device): reason"; for EACCES the reason tells the operator how
    // to join the dialout group.
    EXPECT_EQ(comm::openFailureHint(EACCES, "COM2", "/dev/nonexistent-tty"),
              "COM2 (/dev/nonexistent-tty): keine Berechtigung: Benutzer in die Gruppe dialout aufnehmen "
              "(sudo adduser $USER dialout, danach neu anmelden)");
    EXPECT_EQ(comm::openFailureHint(ENOENT, "COM2", "/dev/ttyS1"),
              "COM2 (/dev/ttyS1): /dev/ttyS1 nicht vorhanden (Gerät angeschlossen?)");
    EXPECT_EQ(comm::openFailureHint(EBUSY, "COM5", "/dev/ttyUSB0"),
              "COM5 (/dev/ttyUSB0): wird bereits von einem anderen Programm benutzt");
}

}  // namespace
