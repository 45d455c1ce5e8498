#pragma once
#include <QString>
#include <cstdint>

#include "platform/comm/commtypes.h"

namespace comm {

class StopSignal;

enum class WaitResult { Event, Stopped, Failed };

// One communications device, with a method per call that the serial-port
// component makes. Every method that can fail returns ERROR_SUCCESS or the
// error code (ERROR_*) of the failure; once a device is
// open, the component's main thread and its event thread use it at the same
// time (the event thread only waits), so implementations are thread-safe.
class CommDevice {
  public:
    virtual ~CommDevice() = default;

    // CreateFile: fileName as the component passes it ("\\.\COM2").
    virtual int createFile(const QString& fileName) = 0;
    virtual bool isOpen() const = 0;
    virtual int closeHandle() = 0;

    virtual int setCommState(const DCB& dcb) = 0;
    virtual int setCommTimeouts(const COMMTIMEOUTS& timeouts) = 0;
    virtual int setupComm(uint32_t inQueue, uint32_t outQueue) = 0;
    // SetCommMask: selects what waitCommEvent reports.
    virtual int setCommMask(uint32_t mask) = 0;
    // WaitCommEvent until an event of the mask occurs or `stop` is set.
    virtual WaitResult waitCommEvent(uint32_t& events, const StopSignal& stop) = 0;
    virtual int readFile(char* buffer, int count, int& bytesRead) = 0;
    virtual int purgeComm(uint32_t flags) = 0;
    virtual int clearCommError(uint32_t& errors, COMSTAT& stat) = 0;
    virtual int getCommModemStatus(uint32_t& status) = 0;

    // An extra line for the operator about the last failure (for instance
    // which group grants access to the device); empty when there is none.
    virtual QString lastErrorHint() const { return {}; }
};

}  // namespace comm
