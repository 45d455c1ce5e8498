/*
 * Sets an arbitrary baud rate on a terminal through termios2 and reads the output rate back,
 * returning 0 or the errno of the failing ioctl.
 */
#include "platform/comm/customrate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace comm {

int setCustomRate(int fd, uint32_t rate) {
    struct termios2 tio;
    if (::ioctl(fd, TCGETS2, &tio) < 0) return errno;
    tio.c_cflag = (tio.c_cflag & ~CBAUD) | BOTHER;
    // BOTHER also goes into the input speed bits, shifted by IBSHIFT, so the kernel applies
    // c_ispeed as well.
    tio.c_cflag = (tio.c_cflag & ~(CBAUD << IBSHIFT)) | (BOTHER << IBSHIFT);
    tio.c_ispeed = rate;
    tio.c_ospeed = rate;
    return ::ioctl(fd, TCSETS2, &tio) < 0 ? errno : 0;
}

int readCustomRate(int fd, uint32_t& rate) {
    struct termios2 tio;
    if (::ioctl(fd, TCGETS2, &tio) < 0) return errno;
    rate = tio.c_ospeed;
    return 0;
}

}  // namespace comm
