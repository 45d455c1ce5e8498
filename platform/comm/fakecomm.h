#pragma once
#include <QByteArray>
#include <QStringList>

#include <deque>
#include <map>
#include <mutex>

#include "platform/comm/commdevice.h"

namespace comm {

// A recording device for tests: every call with its arguments in order,
// failures scripted per call with an error code (ERROR_*), bytes waiting in
// the input queue and events (or a failed wait) handed to waitCommEvent.
class FakeComm : public CommDevice {
  public:
    FakeComm();
    ~FakeComm() override;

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

    // Calls as "Name args", e.g. "SetupComm 1024 1024", "PurgeComm 0x000C".
    QStringList calls() const;
    QStringList callNames() const;
    void clearCalls();
    DCB lastDcb() const;
    COMMTIMEOUTS lastTimeouts() const;

    // Every later call of that name fails with winCode (0 ends the failure).
    void failCall(const QString& name, int winCode, const QString& hint = {});
    // Only CreateFile of these file names succeeds (empty: every name).
    void setOpenableNames(const QStringList& fileNames);
    // CreateFile of these names fails with ERROR_ACCESS_DENIED, as a device
    // without permission or in use by another program does.
    void setDeniedNames(const QStringList& fileNames);
    void addInput(const QByteArray& bytes);
    void raiseEvents(uint32_t events);
    // Bytes arriving: queued and reported with EV_RXCHAR.
    void arrive(const QByteArray& bytes);
    void failNextWait();
    void setModemStatus(uint32_t status);
    void setLineErrors(uint32_t errors);
    QByteArray input() const;
    // Events (and failed waits) not yet taken by waitCommEvent.
    int eventsLeft() const;

  private:
    int record(const QString& call);
    void wake();

    mutable std::mutex mutex_;
    int wakeFd_ = -1;
    bool open_ = false;
    QStringList calls_;
    std::map<QString, std::pair<int, QString>> failures_;
    QStringList openable_;
    QStringList denied_;
    QString hint_;
    DCB dcb_;
    COMMTIMEOUTS timeouts_;
    QByteArray input_;
    std::deque<uint32_t> events_;  // 0 stands for a failed wait
    uint32_t modem_ = 0;
    uint32_t lineErrors_ = 0;
};

}  // namespace comm
