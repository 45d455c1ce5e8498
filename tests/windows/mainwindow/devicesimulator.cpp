#include "tests/windows/mainwindow/devicesimulator.h"

#include "core/serial/serialport.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>

DeviceSimulator::DeviceSimulator(serialport::TSerialPort& port, serialport::TBaudRate rate, const QString& comName)
    : port_(port), perCharacter_(testpty::characterTime(baud(rate))) {
    pty_.mapPort(comName);
    port_.SetPort(comName);
    port_.SetBaudRate(rate);
    port_.SetConnected(true);
}

DeviceSimulator::~DeviceSimulator() { port_.SetConnected(false); }

int DeviceSimulator::baud(serialport::TBaudRate rate) {
    switch (rate) {
        case serialport::br2400: return 2400;
        case serialport::br9600: return 9600;
        default: throw std::invalid_argument("no simulated device at this rate");
    }
}

void DeviceSimulator::send(const QByteArray& bytes) {
    writeWhileHandling([&] { pty_.writePaced(bytes, perCharacter_); });
}

void DeviceSimulator::flood(const QByteArray& bytes) {
    writeWhileHandling([&] { pty_.write(bytes); });
    // The port takes what the terminal holds at once (dropping what its
    // queue has no room for); the flood is over once the queue stays empty.
    int quiet = 0;
    (void)QTest::qWaitFor(
        [&] {
            quiet = port_.InputCount() == 0 ? quiet + 1 : 0;
            return quiet >= 5;
        },
        5000);
}

void DeviceSimulator::writeWhileHandling(const std::function<void()>& write) {
    std::atomic<bool> done{false};
    std::thread writer([&] {
        write();
        done = true;
    });
    // The handler runs on this thread while the line is on the wire.
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    writer.join();
}

void DeviceSimulator::sendAtOnce(const QByteArray& bytes) { pty_.write(bytes); }

bool settle(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }
