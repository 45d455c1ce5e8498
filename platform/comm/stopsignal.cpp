#include "platform/comm/stopsignal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include "platform/comm/errnomap.h"

namespace comm {

StopSignal::StopSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) throw wakeSignalError(errno);
}

StopSignal::~StopSignal() { ::close(fd_); }

void StopSignal::set() {
    // The counter is never read back, so it stays readable (set) for good.
    const uint64_t one = 1;
    while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR) {}
}

bool StopSignal::isSet() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

}  // namespace comm
