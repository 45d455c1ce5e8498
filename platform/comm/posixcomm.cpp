/*
 * Opens a COM port name as a Linux terminal and applies the port settings to it. createFile maps
 * the name to a path under the mutex, and openDevice opens it non-blocking, exclusive and
 * flock-locked. openDevice then resets the receive state and records a first reading of the modem
 * lines and error counters, which later checks compare against. While no device is open, the
 * setters and status calls return ERROR_INVALID_HANDLE.
 */
#include "platform/comm/posixcomm.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/comm/customrate.h"
#include "platform/comm/errnomap.h"
#include "platform/comm/portmap.h"
#include "platform/comm/termiosmap.h"

namespace comm {

namespace {

// Modem ioctls fail this way on terminals without modem lines (pseudo-
// terminals, some adapters); such a terminal simply has no signals.
bool noModemLines(int err) { return err == ENOTTY || err == EINVAL; }

}  // namespace

PosixComm::PosixComm() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) throw wakeSignalError(errno);
}

PosixComm::~PosixComm() {
    // closeHandle returns ERROR_INVALID_HANDLE when nothing is open, which is harmless here.
    closeHandle();
    ::close(wakeFd_);
}

int PosixComm::createFile(const QString& fileName) {
    std::lock_guard lock(mutex_);
    hint_.clear();
    // A second open on the same object is refused like a busy port, so closeHandle must come
    // first.
    if (fd_ >= 0) return ERROR_ACCESS_DENIED;
    const QString path = devicePathForPort(fileName);
    const int number = comPortNumber(fileName);
    // The canonical name is used for the hint, so "\\.\com3" is reported as COM3. A name that is
    // no COM port is shown as given.
    const QString portName = number ? QStringLiteral("COM%1").arg(number) : fileName;
    if (path.isEmpty()) {
        hint_ = unknownPortHint(portName);
        return ERROR_FILE_NOT_FOUND;
    }
    return openDevice(portName, path);
}

int PosixComm::openDevice(const QString& portName, const QString& path) {
    // With O_NONBLOCK the open does not wait for carrier and reads return at once. O_NOCTTY keeps
    // the terminal from becoming the process's controlling terminal.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int err = fd < 0 ? errno : 0;
    // A ports.ini entry may name any file. One that is no terminal fails with ENOTTY and reports
    // as ERROR_FILE_NOT_FOUND.
    if (!err && !::isatty(fd)) err = ENOTTY;
    // No sharing: TIOCEXCL keeps other programs out, the lock also root's.
    if (!err && ::ioctl(fd, TIOCEXCL) < 0) err = errno;
    // A non-blocking flock held by another process fails with EWOULDBLOCK, which reports as access
    // denied with the busy hint.
    if (!err && ::flock(fd, LOCK_EX | LOCK_NB) < 0) err = errno;
    if (err) {
        // On any failure after a successful open, the descriptor is closed again and fd_ stays -1.
        if (fd >= 0) ::close(fd);
        hint_ = openFailureHint(err, portName, path);
        return winCodeFromErrno(err);
    }
    fd_ = fd;
    queue_.clear();
    burst_.clear();
    pendingEvents_ = lineErrors_ = 0;
    int lines = 0;
    // If TIOCMGET or TIOCGICOUNT fails, modem-line or counter events are never watched. The values
    // read now are the baseline, so only later changes raise events.
    modemLines_ = ::ioctl(fd_, TIOCMGET, &lines) == 0;
    lastModem_ = static_cast<uint32_t>(lines);
    counters_ = ::ioctl(fd_, TIOCGICOUNT, &lastCounts_) == 0;
    return ERROR_SUCCESS;
}

bool PosixComm::isOpen() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

int PosixComm::closeHandle() {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    ::ioctl(fd_, TIOCNXCL);
    const int rc = ::close(fd_);
    fd_ = -1;
    queue_.clear();
    burst_.clear();
    // fd_ is reset whatever close returns, and EINTR counts as success.
    return rc < 0 && errno != EINTR ? winCodeFromErrno(errno) : ERROR_SUCCESS;
}

int PosixComm::setCommState(const DCB& dcb) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    termios current{};
    if (::tcgetattr(fd_, &current) < 0) return winCodeFromErrno(errno);
    TermiosPlan plan;
    // A nonzero result from translateDcb is returned unchanged, before anything is written to the
    // terminal.
    if (const int rc = translateDcb(dcb, current, plan)) return rc;
    if (::tcsetattr(fd_, TCSANOW, &plan.tio) < 0) return winCodeFromErrno(errno);
    // A rate without a termios constant is set afterwards through termios2. It has to follow
    // tcsetattr, which also writes the speed fields. Any failure here reports
    // ERROR_INVALID_PARAMETER.
    if (plan.customRate && setCustomRate(fd_, plan.customRate)) return ERROR_INVALID_PARAMETER;
    // Lines in plan.raiseLines are set, then lines in plan.dropLines cleared. A terminal without
    // modem lines skips this instead of failing.
    for (auto [request, bits] : {std::pair{TIOCMBIS, plan.raiseLines}, std::pair{TIOCMBIC, plan.dropLines}}) {
        if (bits && ::ioctl(fd_, request, &bits) < 0 && !noModemLines(errno)) return winCodeFromErrno(errno);
    }
    // These receive-side settings change only after all the steps above have succeeded.
    discardNull_ = plan.discardNull;
    eventChar_ = dcb.EvtChar;
    burst_.setLine(dcb.BaudRate, dcb.ByteSize, dcb.Parity != 0, dcb.StopBits);
    return ERROR_SUCCESS;
}

int PosixComm::setCommTimeouts(const COMMTIMEOUTS& timeouts) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    timeouts_ = timeouts;
    return ERROR_SUCCESS;
}

int PosixComm::setupComm(uint32_t inQueue, uint32_t /*outQueue: writes are not queued by us*/) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    // A zero size is refused. The size caps the receive queue, and bytes beyond it are dropped and
    // flagged CE_RXOVER.
    if (inQueue == 0) return ERROR_INVALID_PARAMETER;
    queueSize_ = inQueue;
    return ERROR_SUCCESS;
}

int PosixComm::setCommMask(uint32_t mask) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    mask_ = mask;
    pendingEvents_ = 0;
    // Pending events are discarded and a blocked waitCommEvent is woken, so it checks again under
    // the new mask and line watching.
    wake();
    return ERROR_SUCCESS;
}

int PosixComm::getCommModemStatus(uint32_t& status) {
    std::lock_guard lock(mutex_);
    status = 0;
    if (fd_ < 0) return ERROR_INVALID_HANDLE;
    int lines = 0;
    // A terminal without modem lines reports status 0 with success.
    if (::ioctl(fd_, TIOCMGET, &lines) < 0) return noModemLines(errno) ? ERROR_SUCCESS : winCodeFromErrno(errno);
    if (lines & TIOCM_CTS) status |= MS_CTS_ON;
    if (lines & TIOCM_DSR) status |= MS_DSR_ON;
    if (lines & TIOCM_RI) status |= MS_RING_ON;
    if (lines & TIOCM_CD) status |= MS_RLSD_ON;
    return ERROR_SUCCESS;
}

QString PosixComm::lastErrorHint() const {
    std::lock_guard lock(mutex_);
    return hint_;
}

}  // namespace comm
