// Receiving side of PosixComm: the receive queue, the wait for events and
// the reads. Both the main thread and the event thread move bytes from the
// terminal into the queue, always under the mutex.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/comm/errnomap.h"
#include "platform/comm/posixcomm.h"
#include "platform/comm/stopsignal.h"

namespace comm {

namespace {

// Modem lines and error counters have no wake-up of their own that can be
// polled beside the data, so they are looked at this often while wanted.
constexpr int kLineWatchMs = 50;
constexpr uint32_t kLineEvents = EV_CTS | EV_DSR | EV_RLSD | EV_RING;
constexpr uint32_t kCounterEvents = EV_BREAK | EV_ERR;

// How long a wait for events may block: until held bytes are due, and no
// longer than the look at the lines; without either, until woken.
std::optional<timespec> waitLimit(bool watchLines, std::optional<ReceiveBurst::Clock::time_point> heldUntil) {
    std::optional<ReceiveBurst::Clock::duration> wait;
    if (watchLines) wait = std::chrono::milliseconds(kLineWatchMs);
    if (heldUntil) {
        const auto untilDue = std::max<ReceiveBurst::Clock::duration>(*heldUntil - ReceiveBurst::Clock::now(), {});
        wait = wait ? std::min(*wait, untilDue) : untilDue;
    }
    if (!wait) return std::nullopt;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*wait).count();
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

void PosixComm::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] auto rc = ::write(wakeFd_, &one, sizeof one);
}

int PosixComm::drainLocked() {
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            takeBytesLocked(chunk, n);
            continue;
        }
        if (n == 0 || errno == EAGAIN) return 0;
        if (errno != EINTR) return errno;
    }
}

void PosixComm::takeBytesLocked(const char* data, long count) {
    const size_t before = queue_.size();
    bool endsBurst = false;
    for (long i = 0; i < count; ++i) {
        const char c = data[i];
        if (discardNull_ && c == 0) continue;
        if (queue_.size() >= queueSize_) {
            lineErrors_ |= CE_RXOVER;
            continue;
        }
        queue_.push_back(c);
        if (c == eventChar_) {
            pendingEvents_ |= EV_RXFLAG;
            endsBurst = true;
        }
    }
    if (queue_.size() == before) return;
    const size_t nearlyFull = queueSize_ * 8 / 10;
    if (before < nearlyFull && queue_.size() >= nearlyFull) {
        pendingEvents_ |= EV_RX80FULL;
        endsBurst = true;
    }
    if (burst_.arrived(ReceiveBurst::Clock::now(), endsBurst)) pendingEvents_ |= EV_RXCHAR;
    wake();
}

void PosixComm::reportHeldBytesLocked() {
    if (!burst_.holding()) return;
    burst_.clear();
    pendingEvents_ |= EV_RXCHAR;
}

bool PosixComm::watchesLines() const {
    return (modemLines_ && (mask_ & kLineEvents)) || (counters_ && (mask_ & kCounterEvents));
}

void PosixComm::checkLinesLocked() {
    int lines = 0;
    if (modemLines_ && ::ioctl(fd_, TIOCMGET, &lines) == 0) {
        const auto now = static_cast<uint32_t>(lines);
        const uint32_t changed = now ^ lastModem_;
        if (changed & TIOCM_CTS) pendingEvents_ |= EV_CTS;
        if (changed & TIOCM_DSR) pendingEvents_ |= EV_DSR;
        if (changed & TIOCM_CD) pendingEvents_ |= EV_RLSD;
        if ((changed & TIOCM_RI) && (now & TIOCM_RI)) pendingEvents_ |= EV_RING;
        lastModem_ = now;
    }
    serial_icounter_struct counts{};
    if (!counters_ || ::ioctl(fd_, TIOCGICOUNT, &counts) != 0) return;
    const auto grew = [&](int serial_icounter_struct::*field, uint32_t error, uint32_t event) {
        if (counts.*field == lastCounts_.*field) return;
        lineErrors_ |= error;
        pendingEvents_ |= event;
    };
    grew(&serial_icounter_struct::brk, CE_BREAK, EV_BREAK);
    grew(&serial_icounter_struct::frame, CE_FRAME, EV_ERR);
    grew(&serial_icounter_struct::overrun, CE_OVERRUN, EV_ERR);
    grew(&serial_icounter_struct::buf_overrun, CE_OVERRUN, EV_ERR);
    grew(&serial_icounter_struct::parity, CE_RXPARITY, EV_ERR);
    lastCounts_ = counts;
}

WaitResult PosixComm::waitCommEvent(uint32_t& events, const StopSignal& stop) {
    events = 0;
    for (;;) {
        int fd = -1;
        bool watch = false;
        std::optional<ReceiveBurst::Clock::time_point> heldUntil;
        {
            std::lock_guard lock(mutex_);
            if (fd_ < 0) return WaitResult::Failed;
            uint64_t ignored;
            [[maybe_unused]] auto rc = ::read(wakeFd_, &ignored, sizeof ignored);
            if (burst_.due(ReceiveBurst::Clock::now())) pendingEvents_ |= EV_RXCHAR;
            if (const uint32_t caught = pendingEvents_ & mask_) {
                pendingEvents_ = 0;
                events = caught;
                return WaitResult::Event;
            }
            fd = fd_;
            watch = watchesLines();
            heldUntil = burst_.dueAt();
        }
        pollfd fds[3] = {{stop.fd(), POLLIN, 0}, {fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const std::optional<timespec> limit = waitLimit(watch, heldUntil);
        if (::ppoll(fds, 3, limit ? &*limit : nullptr, nullptr) < 0) {
            if (errno == EINTR) continue;
            return WaitResult::Failed;
        }
        if (fds[0].revents) return WaitResult::Stopped;
        std::lock_guard lock(mutex_);
        if ((fds[1].revents & POLLIN) && drainLocked() != 0) return WaitResult::Failed;
        // A terminal that hung up (adapter unplugged) stays readable for
        // good; waiting on would spin, so the wait fails once the last
        // bytes have been reported.
        if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            reportHeldBytesLocked();
            if (!(pendingEvents_ & mask_)) return WaitResult::Failed;
        }
        if (watch) checkLinesLocked();
    }
}

int PosixComm::takeFromQueueLocked(char* buffer, int count) {
    const int n = std::min<int>(count, static_cast<int>(queue_.size()));
    std::copy_n(queue_.data(), n, buffer);
    queue_.erase(0, n);
    // Held bytes that have been read need no report of their own.
    if (queue_.empty()) burst_.clear();
    return n;
}

int PosixComm::readFile(char* buffer, int count, int& bytesRead) {
    std::unique_lock lock(mutex_);
    bytesRead = 0;
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    if (count <= 0) return ERROR_SUCCESS;
    const int err = drainLocked();
    bytesRead = takeFromQueueLocked(buffer, count);
    if (err && bytesRead == 0) return winCodeFromErrno(err);
    const COMMTIMEOUTS& t = timeouts_;
    const bool returnAtOnce =
        t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0;
    if (returnAtOnce || bytesRead == count) return ERROR_SUCCESS;
    return readWithTimeouts(buffer, count, bytesRead, lock);
}

// The other read timeouts of the timeouts block, for completeness: a total limit of
// multiplier x count + constant, a limit between two bytes, or (interval
// and multiplier both MAXDWORD) return as soon as anything is there.
int PosixComm::readWithTimeouts(char* buffer, int count, int& bytesRead, std::unique_lock<std::mutex>& lock) {
    using Clock = std::chrono::steady_clock;
    const COMMTIMEOUTS t = timeouts_;
    const bool firstByteReturns = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD;
    const uint64_t totalMs = firstByteReturns
                                 ? t.ReadTotalTimeoutConstant
                                 : uint64_t(t.ReadTotalTimeoutMultiplier) * count + t.ReadTotalTimeoutConstant;
    const auto start = Clock::now();
    std::optional<Clock::time_point> deadline;
    if (totalMs) deadline = start + std::chrono::milliseconds(totalMs);
    const auto interval = std::chrono::milliseconds(t.ReadIntervalTimeout == MAXDWORD ? 0 : t.ReadIntervalTimeout);
    auto lastByte = start;
    while (bytesRead < count && !(firstByteReturns && bytesRead > 0)) {
        const auto now = Clock::now();
        if (deadline && now >= *deadline) break;
        if (interval.count() && bytesRead > 0 && now - lastByte >= interval) break;
        const int fd = fd_;
        lock.unlock();
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 5);
        lock.lock();
        if (fd_ < 0) return ERROR_INVALID_HANDLE;
        const int err = drainLocked();
        const int got = takeFromQueueLocked(buffer + bytesRead, count - bytesRead);
        if (got) {
            bytesRead += got;
            lastByte = Clock::now();
        } else if (err) {
            return winCodeFromErrno(err);
        }
    }
    return ERROR_SUCCESS;
}

int PosixComm::purgeComm(uint32_t flags) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    // Reads never stay pending here, so the abort flags have nothing to do;
    // that also lets a port whose device hung up be closed.
    if (flags & PURGE_RXCLEAR) {
        if (::tcflush(fd_, TCIFLUSH) < 0) return winCodeFromErrno(errno);
        queue_.clear();
        burst_.clear();
        pendingEvents_ &= ~(EV_RXCHAR | EV_RXFLAG | EV_RX80FULL);
    }
    if ((flags & PURGE_TXCLEAR) && ::tcflush(fd_, TCOFLUSH) < 0) return winCodeFromErrno(errno);
    return ERROR_SUCCESS;
}

int PosixComm::clearCommError(uint32_t& errors, COMSTAT& stat) {
    std::lock_guard lock(mutex_);
    errors = 0;
    stat = COMSTAT{};
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    if (const int err = drainLocked()) return winCodeFromErrno(err);
    if (counters_) checkLinesLocked();
    errors = lineErrors_;
    lineErrors_ = 0;
    stat.cbInQue = static_cast<uint32_t>(queue_.size());
    int outQueue = 0;
    if (::ioctl(fd_, TIOCOUTQ, &outQueue) == 0) stat.cbOutQue = static_cast<uint32_t>(outQueue);
    return ERROR_SUCCESS;
}

}  // namespace comm
