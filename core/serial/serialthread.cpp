#include "core/serial/serialthread.h"

#include "core/serial/handlererrors.h"
#include "core/serial/linesettings.h"
#include "core/serial/serialerror.h"
#include "core/serial/serialport.h"

namespace serialport {

TSerialThread::TSerialThread(TCustomSerialPort* AComPort) : FComPort(AComPort) {
    if (const int rc = FComPort->Device().setCommMask(eventMask(FComPort->Events())))
        reportHandlerError(QStringLiteral("SetCommMask (win error code: %1)").arg(rc));
    FThread = std::thread([this] { Execute(); });
}

TSerialThread::~TSerialThread() {
    Stop();
    if (FThread.joinable()) FThread.join();
}

void TSerialThread::Stop() {
    FStopEvent.set();
    FMainThread.cancel();
    std::this_thread::yield();
}

void TSerialThread::Execute() {
    comm::CommDevice& device = FComPort->Device();
    // A failed wait (the device hung up) ends the loop for good, as a stop
    // does; waiting again would only fail again at once.
    comm::WaitResult result = comm::WaitResult::Event;
    while ((result = device.waitCommEvent(FEvents, FStopEvent)) == comm::WaitResult::Event) {
        if (!DispatchEvents()) break;
    }
    // After a hang-up this purge fails as well; the loss is told below.
    device.purgeComm(comm::PURGE_TXCLEAR | comm::PURGE_RXCLEAR);
    FFinished = true;
    // The owner learns of the loss on the main thread; a Close meanwhile
    // cancels the call, as the port is then closed on purpose.
    if (result == comm::WaitResult::Failed) FMainThread.run([this] { FComPort->CallDeviceLost(); });
}

bool TSerialThread::DispatchEvents() {
    const uint32_t caught = FEvents;
    switch (FComPort->SyncMethod()) {
        case smThreadSync: return FMainThread.run([this, caught] { FComPort->DoEvents(caught); });
        case smWindowSync:
            for (uint32_t flag : TCustomSerialPort::eventOrder) {
                if (!(caught & flag)) continue;
                const bool delivered = FMainThread.run(
                    [this, flag] { FComPort->WindowMethod(TCustomSerialPort::WM_SERIALEVENT, flag, 0); });
                if (!delivered) return false;
            }
            return true;
        case smNone: FComPort->DoEvents(caught); return !FStopEvent.isSet();
    }
    return true;
}

}  // namespace serialport
