#pragma once
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"

// Readable failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

// A port on the recording device, named COM2 as the main window's port is.
struct FakePort {
    FakePort() {
        auto device = std::make_unique<comm::FakeComm>();
        fake = device.get();
        port = std::make_unique<serialport::TSerialPort>(nullptr, std::move(device));
        port->SetPort("COM2");
    }
    // Recorded calls without the event thread's waits, whose timing is its own.
    QStringList callsWithoutWaits() const {
        QStringList calls = fake->calls();
        calls.removeAll("WaitCommEvent");
        return calls;
    }
    comm::FakeComm* fake = nullptr;
    std::unique_ptr<serialport::TSerialPort> port;
};

inline bool spinUntil(const std::function<bool()>& condition, int timeoutMs = 2000) {
    return QTest::qWaitFor(condition, timeoutMs);
}
