#pragma once
#include <linux/serial.h>

#include <mutex>
#include <string>

#include "platform/comm/commdevice.h"
#include "platform/comm/receiveburst.h"

namespace comm {

// The real device: a Linux terminal driven through termios, with a receive
// queue of our own so that each arrival is reported once (EV_RXCHAR) and
// the queued count is exact. The bytes of a burst
// are reported together (see receiveburst.h).
class PosixComm : public CommDevice {
  public:
    PosixComm();
    ~PosixComm() override;

    int createFile(const QString& fileName) override;
    bool isOpen() const override;
    int closeHandle() override;
    int setCommState(const DCB& dcb) override;
    int setCommTimeouts(const COMMTIMEOUTS& timeouts) override;
    int setupComm(uint32_t inQueue, uint32_t outQueue) override;
    int setCommMask(uint32_t mask) override;
    WaitResult waitCommEvent(uint32_t& events, const StopSignal& stop) override;
    int readFile(char* buffer, int count, int& bytesRead) override;
    int purgeComm(uint32_t flags) override;
    int clearCommError(uint32_t& errors, COMSTAT& stat) override;
    int getCommModemStatus(uint32_t& status) override;
    QString lastErrorHint() const override;

    // The descriptor, for reading the terminal settings back in tests.
    int fd() const { return fd_; }

  private:
    int openDevice(const QString& portName, const QString& path);
    int drainLocked();
    void takeBytesLocked(const char* data, long count);
    void reportHeldBytesLocked();
    bool watchesLines() const;
    void checkLinesLocked();
    int readWithTimeouts(char* buffer, int count, int& bytesRead, std::unique_lock<std::mutex>& lock);
    int takeFromQueueLocked(char* buffer, int count);
    void wake();

    mutable std::mutex mutex_;
    int fd_ = -1;
    int wakeFd_ = -1;
    std::string queue_;
    uint32_t queueSize_ = 4096;
    uint32_t mask_ = 0;
    uint32_t pendingEvents_ = 0;
    uint32_t lineErrors_ = 0;
    bool discardNull_ = false;
    char eventChar_ = 0;
    ReceiveBurst burst_;
    COMMTIMEOUTS timeouts_{MAXDWORD, 0, 0, 0, 0};
    bool modemLines_ = false;
    uint32_t lastModem_ = 0;
    bool counters_ = false;
    serial_icounter_struct lastCounts_{};
    QString hint_;
};

}  // namespace comm
