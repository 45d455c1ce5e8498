/*
 * Builds a TermiosPlan from a device-control block: translateDcb starts from the device's current
 * termios, makes it raw with reads that never wait, lets the helpers rewrite data size, parity,
 * stop bits and flow control in place, and records which modem lines to raise or drop. A rate
 * standardSpeed knows no constant for goes to customRate instead. Any size, parity or stop-bit
 * value a helper rejects makes the whole block invalid.
 */
#include "platform/comm/termiosmap.h"

#include <sys/ioctl.h>

namespace comm {

speed_t standardSpeed(uint32_t rate) {
    switch (rate) {
        case 110: return B110;
        case 300: return B300;
        case 600: return B600;
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        // translateDcb tests this 0 as false and sends such rates, e.g. 250000, through
        // customRate.
        default: return 0;
    }
}

namespace {

bool setDataBits(uint8_t byteSize, tcflag_t& cflag) {
    static constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    if (byteSize < 5 || byteSize > 8) return false;
    // CSIZE is cleared first so a previous size leaves no bits behind; byteSize 7 picks sizes[2],
    // CS7.
    cflag = (cflag & ~CSIZE) | sizes[byteSize - 5];
    return true;
}

bool setParity(uint8_t parity, tcflag_t& cflag) {
    // All parity bits are cleared first, so switching from mark to none leaves no CMSPAR set.
    cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (parity) {
        case NOPARITY: return true;
        case ODDPARITY: cflag |= PARENB | PARODD; return true;
        case EVENPARITY: cflag |= PARENB; return true;
        // With CMSPAR the parity bit is fixed: with PARODD it is always 1 (mark), without it
        // always 0 (space).
        case MARKPARITY: cflag |= PARENB | CMSPAR | PARODD; return true;
        case SPACEPARITY: cflag |= PARENB | CMSPAR; return true;
        default: return false;
    }
}

bool setStopBits(const DCB& dcb, tcflag_t& cflag) {
    cflag &= ~CSTOPB;
    switch (dcb.StopBits) {
        case ONESTOPBIT: return true;
        // A UART sends 1.5 stop bits when told two with five data bits.
        case ONE5STOPBITS: cflag |= CSTOPB; return dcb.ByteSize == 5;
        // Two stop bits beside five data bits would come out as 1.5, so that pairing is refused;
        // CSTOPB is already set, but translateDcb then returns an error.
        case TWOSTOPBITS: cflag |= CSTOPB; return dcb.ByteSize != 5;
        default: return false;
    }
}

void setFlowControl(const DCB& dcb, termios& tio) {
    const uint32_t rts = (dcb.Flags & fRtsControlMask) >> fRtsControlShift;
    // CRTSCTS covers both directions at once, so either CTS output flow or RTS handshake turns it
    // on.
    if ((dcb.Flags & fOutxCtsFlow) || rts == RTS_CONTROL_HANDSHAKE)
        tio.c_cflag |= CRTSCTS;
    else
        tio.c_cflag &= ~CRTSCTS;
    // IXANY stays cleared, so with IXON only the start character resumes output.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (dcb.Flags & fOutX) tio.c_iflag |= IXON;
    if (dcb.Flags & fInX) tio.c_iflag |= IXOFF;
    // The start and stop characters are copied even without software flow control; they take
    // effect only with IXON or IXOFF.
    tio.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
}

void planModemLines(const DCB& dcb, TermiosPlan& plan) {
    const uint32_t dtr = (dcb.Flags & fDtrControlMask) >> fDtrControlShift;
    const uint32_t rts = (dcb.Flags & fRtsControlMask) >> fRtsControlShift;
    // DTR handshake has no Linux counterpart; the line is held up instead.
    (dtr == DTR_CONTROL_DISABLE ? plan.dropLines : plan.raiseLines) |= TIOCM_DTR;
    // Toggle raises RTS only while sending, and this port never sends.
    const bool rtsUp = rts == RTS_CONTROL_ENABLE || rts == RTS_CONTROL_HANDSHAKE;
    (rtsUp ? plan.raiseLines : plan.dropLines) |= TIOCM_RTS;
}

}  // namespace

int translateDcb(const DCB& dcb, const termios& current, TermiosPlan& plan) {
    plan = TermiosPlan{};
    plan.tio = current;
    termios& tio = plan.tio;
    // Raw input: CR must arrive as CR, the device lines end with it.
    cfmakeraw(&tio);
    // CLOCAL ignores the carrier line and CREAD enables the receiver; VMIN and VTIME at 0 make a
    // read return at once with whatever is queued, possibly nothing.
    tio.c_cflag |= CREAD | CLOCAL;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // A zero rate is refused before any helper runs; when a helper fails, plan.tio may already be
    // partly changed.
    if (dcb.BaudRate == 0 || !setDataBits(dcb.ByteSize, tio.c_cflag) || !setParity(dcb.Parity, tio.c_cflag) ||
        !setStopBits(dcb, tio.c_cflag))
        return ERROR_INVALID_PARAMETER;
    // With either software flow direction on, equal start and stop characters could not be told
    // apart.
    if ((dcb.Flags & (fOutX | fInX)) && dcb.XonChar == dcb.XoffChar) return ERROR_INVALID_PARAMETER;
    if (dcb.Flags & fParity) tio.c_iflag |= INPCK;
    setFlowControl(dcb, tio);
    planModemLines(dcb, plan);
    plan.discardNull = dcb.Flags & fNull;
    // A rate such as 250000 has no constant: tio gets B38400 and customRate the real value.
    if (const speed_t speed = standardSpeed(dcb.BaudRate)) {
        cfsetispeed(&tio, speed);
        cfsetospeed(&tio, speed);
    } else {
        cfsetispeed(&tio, B38400);
        cfsetospeed(&tio, B38400);
        plan.customRate = dcb.BaudRate;
    }
    return ERROR_SUCCESS;
}

}  // namespace comm
