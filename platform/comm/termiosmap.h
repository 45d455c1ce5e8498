#pragma once
#include <termios.h>

#include <cstdint>

#include "platform/comm/commtypes.h"

namespace comm {

// What a device-control block means for a Linux terminal: its termios
// settings, a rate that needs the custom-rate interface, and the modem
// lines to raise or drop.
struct TermiosPlan {
    termios tio{};
    uint32_t customRate = 0;  // non-zero: set through termios2 after tio
    int raiseLines = 0;       // TIOCM_* bits to set
    int dropLines = 0;        // TIOCM_* bits to clear
    bool discardNull = false;
};

// Builds the plan from `current` (the device's present settings). Returns
// ERROR_SUCCESS, or ERROR_INVALID_PARAMETER for a block no terminal can take
// (no rate, unknown sizes or parity, 1.5 stop bits beside 5 data bits).
int translateDcb(const DCB& dcb, const termios& current, TermiosPlan& plan);

// The termios speed constant for a standard rate; 0 when the rate is not one.
speed_t standardSpeed(uint32_t rate);

}  // namespace comm
