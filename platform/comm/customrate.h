#pragma once
#include <cstdint>

namespace comm {

// Rates without a termios constant (14400, 31250, 56000, ...) go through
// the kernel's termios2 interface, which cannot share a file with
// <termios.h>. Both return 0 or an errno value.
int setCustomRate(int fd, uint32_t rate);
int readCustomRate(int fd, uint32_t& rate);

}  // namespace comm
