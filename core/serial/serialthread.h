#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "core/serial/mainthreadcall.h"
#include "platform/comm/stopsignal.h"

namespace serialport {

class TCustomSerialPort;

// The port's event thread: waits for communication events and hands each
// catch to the port's owner as its SyncMethod says. Created by Open, ended
// and freed by Close.
class TSerialThread {
  public:
    explicit TSerialThread(TCustomSerialPort* AComPort);
    // Stops the thread and waits until it has ended.
    ~TSerialThread();
    TSerialThread(const TSerialThread&) = delete;
    TSerialThread& operator=(const TSerialThread&) = delete;

    // Sets StopEvent and releases a delivery that waits for the main thread.
    void Stop();
    bool Finished() const { return FFinished; }

  private:
    void Execute();
    bool DispatchEvents();

    TCustomSerialPort* FComPort;
    comm::StopSignal FStopEvent;
    uint32_t FEvents = 0;
    MainThreadCall FMainThread;
    std::atomic<bool> FFinished{false};
    std::thread FThread;  // last: starts once everything above exists
};

}  // namespace serialport
