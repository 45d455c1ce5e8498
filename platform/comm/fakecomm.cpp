/*
 * Stands in for a serial device in tests. Every call is recorded as a "Name args" line under one
 * mutex, and the call can fail with a scripted code taken from failures_. Tests feed input bytes
 * and an event queue from another thread. waitCommEvent sleeps in poll on the stop signal and an
 * eventfd, and raiseEvents and failNextWait write to that eventfd under the same mutex, so a push
 * made after the queue check still wakes the poll.
 */
#include "platform/comm/fakecomm.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include "platform/comm/errnomap.h"

#include "platform/comm/stopsignal.h"

namespace comm {

namespace {

// Four-digit hex with a lower-case prefix. 12 gives "0x000c", toUpper makes it "0X000C", and the
// replace restores "0x000C".
QString hex(uint32_t value) {
    return QStringLiteral("0x%1").arg(value, 4, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
}

}  // namespace

FakeComm::FakeComm() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) throw wakeSignalError(errno);
}

FakeComm::~FakeComm() { ::close(wakeFd_); }

// The caller must already hold mutex_. The failure is looked up by the first word only, so a
// failure scripted for "SetupComm" hits every SetupComm call whatever its arguments. A stored code
// of 0 counts as no failure. A success clears the hint.
int FakeComm::record(const QString& call) {
    calls_ << call;
    const QString name = call.section(u' ', 0, 0);
    if (auto it = failures_.find(name); it != failures_.end() && it->second.first) {
        hint_ = it->second.second;
        return it->second.first;
    }
    hint_.clear();
    return ERROR_SUCCESS;
}

// The eventfd is non-blocking, so this never stalls. Its counter only has to become nonzero.
void FakeComm::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] auto rc = ::write(wakeFd_, &one, sizeof one);
}

int FakeComm::createFile(const QString& fileName) {
    std::lock_guard lock(mutex_);
    // A scripted failure wins over the name lists, and a denied name wins over the openable list.
    // A denied name leaves the hint empty, because the successful record call has just cleared it.
    if (const int rc = record(QStringLiteral("CreateFile ") + fileName)) return rc;
    if (denied_.contains(fileName)) return ERROR_ACCESS_DENIED;
    if (!openable_.isEmpty() && !openable_.contains(fileName)) return ERROR_FILE_NOT_FOUND;
    open_ = true;
    return ERROR_SUCCESS;
}

bool FakeComm::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

int FakeComm::closeHandle() {
    std::lock_guard lock(mutex_);
    // The device is marked closed before the call is recorded, so even a scripted CloseHandle
    // failure leaves it closed.
    open_ = false;
    return record(QStringLiteral("CloseHandle"));
}

int FakeComm::setCommState(const DCB& dcb) {
    std::lock_guard lock(mutex_);
    dcb_ = dcb;
    return record(QStringLiteral("SetCommState"));
}

int FakeComm::setCommTimeouts(const COMMTIMEOUTS& timeouts) {
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
    return record(QStringLiteral("SetCommTimeouts"));
}

int FakeComm::setupComm(uint32_t inQueue, uint32_t outQueue) {
    std::lock_guard lock(mutex_);
    return record(QStringLiteral("SetupComm %1 %2").arg(inQueue).arg(outQueue));
}

int FakeComm::setCommMask(uint32_t mask) {
    std::lock_guard lock(mutex_);
    return record(QStringLiteral("SetCommMask ") + hex(mask));
}

// The call is added to calls_ directly, not through record, so failCall cannot make this method
// fail. Use failNextWait for that.
WaitResult FakeComm::waitCommEvent(uint32_t& events, const StopSignal& stop) {
    events = 0;
    {
        std::lock_guard lock(mutex_);
        calls_ << QStringLiteral("WaitCommEvent");
    }
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            uint64_t ignored;
            // The eventfd counter is reset under the lock before the queue is checked, because
            // raiseEvents pushes and writes under the same lock. A read on an empty counter
            // returns at once with EAGAIN.
            [[maybe_unused]] auto rc = ::read(wakeFd_, &ignored, sizeof ignored);
            if (!events_.empty()) {
                events = events_.front();
                events_.pop_front();
                // A queued 0 is the marker pushed by failNextWait.
                return events ? WaitResult::Event : WaitResult::Failed;
            }
        }
        pollfd fds[2] = {{stop.fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // EINTR goes round the loop again. The queue is checked before the stop flag, so a queued
        // event is handed out even after stop is raised.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return WaitResult::Failed;
        if (fds[0].revents) return WaitResult::Stopped;
    }
}

int FakeComm::readFile(char* buffer, int count, int& bytesRead) {
    std::lock_guard lock(mutex_);
    bytesRead = 0;
    if (const int rc = record(QStringLiteral("ReadFile %1").arg(count))) return rc;
    // Takes at most count bytes, and none for a negative count. With 5 bytes queued and count 3, 3
    // are copied and 2 stay for the next read.
    bytesRead = std::clamp<int>(static_cast<int>(input_.size()), 0, std::max(count, 0));
    std::copy_n(input_.constData(), bytesRead, buffer);
    input_.remove(0, bytesRead);
    return ERROR_SUCCESS;
}

int FakeComm::purgeComm(uint32_t flags) {
    std::lock_guard lock(mutex_);
    if (const int rc = record(QStringLiteral("PurgeComm ") + hex(flags))) return rc;
    // Only PURGE_RXCLEAR has an effect; every other flag is just recorded.
    if (flags & PURGE_RXCLEAR) input_.clear();
    return ERROR_SUCCESS;
}

int FakeComm::clearCommError(uint32_t& errors, COMSTAT& stat) {
    std::lock_guard lock(mutex_);
    errors = 0;
    stat = COMSTAT{};
    if (const int rc = record(QStringLiteral("ClearCommError"))) return rc;
    errors = lineErrors_;
    // Line errors stay set here, unlike on the real device, until setLineErrors changes them.
    stat.cbInQue = static_cast<uint32_t>(input_.size());
    return ERROR_SUCCESS;
}

int FakeComm::getCommModemStatus(uint32_t& status) {
    std::lock_guard lock(mutex_);
    status = 0;
    if (const int rc = record(QStringLiteral("GetCommModemStatus"))) return rc;
    status = modem_;
    return ERROR_SUCCESS;
}

QString FakeComm::lastErrorHint() const {
    std::lock_guard lock(mutex_);
    return hint_;
}

QStringList FakeComm::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

QStringList FakeComm::callNames() const {
    QStringList names;
    // calls() takes the lock and returns a copy, so this loop runs without holding the mutex.
    for (const QString& call : calls()) names << call.section(u' ', 0, 0);
    return names;
}

void FakeComm::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

DCB FakeComm::lastDcb() const {
    std::lock_guard lock(mutex_);
    return dcb_;
}

COMMTIMEOUTS FakeComm::lastTimeouts() const {
    std::lock_guard lock(mutex_);
    return timeouts_;
}

void FakeComm::failCall(const QString& name, int winCode, const QString& hint) {
    std::lock_guard lock(mutex_);
    // A later call for the same name replaces the entry, and winCode 0 disables it.
    failures_[name] = {winCode, hint};
}

void FakeComm::setOpenableNames(const QStringList& fileNames) {
    std::lock_guard lock(mutex_);
    openable_ = fileNames;
}

void FakeComm::setDeniedNames(const QStringList& fileNames) {
    std::lock_guard lock(mutex_);
    denied_ = fileNames;
}

void FakeComm::addInput(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    input_ += bytes;
}

void FakeComm::raiseEvents(uint32_t events) {
    std::lock_guard lock(mutex_);
    // A zero mask is ignored, so a 0 in the queue only ever comes from failNextWait.
    if (!events) return;
    events_.push_back(events);
    wake();
}

void FakeComm::arrive(const QByteArray& bytes) {
    // The two steps lock separately, so a waiter may see the event an instant after the bytes are
    // already queued.
    addInput(bytes);
    raiseEvents(EV_RXCHAR);
}

void FakeComm::failNextWait() {
    std::lock_guard lock(mutex_);
    events_.push_back(0);
    wake();
}

void FakeComm::setModemStatus(uint32_t status) {
    std::lock_guard lock(mutex_);
    modem_ = status;
}

void FakeComm::setLineErrors(uint32_t errors) {
    std::lock_guard lock(mutex_);
    lineErrors_ = errors;
}

QByteArray FakeComm::input() const {
    std::lock_guard lock(mutex_);
    return input_;
}

int FakeComm::eventsLeft() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(events_.size());
}

}  // namespace comm
