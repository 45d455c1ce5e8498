#pragma once
// A timing device for the tests: a pseudo-terminal mapped as a COM port in
// the isolated ports.ini, on which the test sends the device's lines at the
// pace of its baud rate while the program's event loop runs.

#include "core/serial/serialtypes.h"
#include "tests/platform/comm/ptypair.h"

#include <QByteArray>
#include <functional>

namespace serialport {
class TSerialPort;
}

class DeviceSimulator {
  public:
    // Maps `comName` to the pseudo-terminal and opens `port` on it at the rate.
    DeviceSimulator(serialport::TSerialPort& port, serialport::TBaudRate rate, const QString& comName = "COM5");
    ~DeviceSimulator();
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    // One character time apart, as the device sends them; returns when the
    // last one is written.
    void send(const QByteArray& bytes);
    // All at once, so that the port finds them together in one read.
    void sendAtOnce(const QByteArray& bytes);
    // As fast as the terminal takes them, more than the port's queue holds
    // (what does not fit is dropped, as on a real port); returns once the
    // port has taken all of them.
    void flood(const QByteArray& bytes);

    static int baud(serialport::TBaudRate rate);
    // For measurements that run the writer themselves.
    const testpty::PtyPair& pty() const { return pty_; }
    std::chrono::microseconds characterTime() const { return perCharacter_; }

  private:
    void writeWhileHandling(const std::function<void()>& write);

    testpty::PtyPair pty_;
    serialport::TSerialPort& port_;
    std::chrono::microseconds perCharacter_;
};

// Runs the event loop until the condition holds (at most two seconds).
bool settle(const std::function<bool()>& condition);
