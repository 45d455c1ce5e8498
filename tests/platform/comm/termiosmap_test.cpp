/*
 * Tests translateDcb, which turns a Windows DCB into a TermiosPlan. The plan holds the termios
 * settings, a custom rate for speeds without a termios constant, the modem lines to raise or drop,
 * and whether NUL bytes are discarded. Each test starts from a terminal in cooked mode, with CR
 * translation, XON, canonical input, echo and output processing on. This shows which settings
 * translateDcb must clear, and which DCB values it refuses with ERROR_INVALID_PARAMETER.
 */
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include "platform/comm/termiosmap.h"

namespace {

comm::DCB defaultDcb() {
    comm::DCB dcb;
    dcb.BaudRate = 9600;
    dcb.Flags = comm::fBinary;
    dcb.ByteSize = 8;
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    return dcb;
}

// The return code is checked inside the helper, so refusal tests only need to pass the code they
// expect.
comm::TermiosPlan plan(const comm::DCB& dcb, int expectedRc = comm::ERROR_SUCCESS) {
    termios current{};
    current.c_iflag = ICRNL | IXON;
    current.c_lflag = ICANON | ECHO;
    current.c_oflag = OPOST;
    comm::TermiosPlan p;
    EXPECT_EQ(comm::translateDcb(dcb, current, p), expectedRc);
    return p;
}

TEST(TermiosMap, DefaultsGiveRawEightNoneOneWithBothLinesDropped) {
    const auto p = plan(defaultDcb());
    EXPECT_EQ(p.tio.c_iflag & ICRNL, 0u) << "CR must reach the program as CR";
    EXPECT_EQ(p.tio.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(p.tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(p.tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(p.tio.c_iflag & (IXON | IXOFF | INPCK), 0u);
    EXPECT_EQ(cfgetospeed(&p.tio), speed_t(B9600));
    // VMIN 0 means a read never waits for a minimum number of bytes.
    EXPECT_EQ(p.tio.c_cc[VMIN], 0);
    EXPECT_EQ(p.customRate, 0u);
    // Default Flags set neither DTR nor RTS control, so both lines are dropped and none raised.
    EXPECT_EQ(p.dropLines, TIOCM_DTR | TIOCM_RTS);
    EXPECT_EQ(p.raiseLines, 0);
}

TEST(TermiosMap, LineFormats) {
    struct Case {
        uint8_t byteSize, parity, stopBits;
        tcflag_t size, parityBits;
        bool twoStops;
    };
    const Case cases[] = {
        {7, comm::EVENPARITY, comm::ONESTOPBIT, CS7, PARENB, false},
        {8, comm::ODDPARITY, comm::TWOSTOPBITS, CS8, PARENB | PARODD, true},
        {6, comm::MARKPARITY, comm::ONESTOPBIT, CS6, PARENB | PARODD | CMSPAR, false},
        {5, comm::SPACEPARITY, comm::ONE5STOPBITS, CS5, PARENB | CMSPAR, true},
    };
    for (const Case& c : cases) {
        auto dcb = defaultDcb();
        dcb.ByteSize = c.byteSize;
        dcb.Parity = c.parity;
        dcb.StopBits = c.stopBits;
        const auto p = plan(dcb);
        EXPECT_EQ(p.tio.c_cflag & CSIZE, c.size) << int(c.byteSize);
        EXPECT_EQ(p.tio.c_cflag & (PARENB | PARODD | CMSPAR), c.parityBits) << int(c.parity);
        EXPECT_EQ(bool(p.tio.c_cflag & CSTOPB), c.twoStops) << int(c.stopBits);
    }
}

TEST(TermiosMap, BlocksWindowsRefusesAreRefused) {
    // The unary + turns each capture-less lambda into a plain function pointer, so the braced list
    // has one element type.
    const auto tweaks = {
        +[](comm::DCB& d) { d.BaudRate = 0; },
        +[](comm::DCB& d) { d.ByteSize = 9; },
        +[](comm::DCB& d) { d.Parity = 5; },
        +[](comm::DCB& d) { d.StopBits = comm::ONE5STOPBITS; },  // only beside 5 data bits
        +[](comm::DCB& d) { d.StopBits = 3; },
        +[](comm::DCB& d) {
            d.Flags |= comm::fInX;
            // Equal Xon and Xoff characters with input flow control on are refused.
            d.XoffChar = d.XonChar;
        },
    };
    for (auto tweak : tweaks) {
        auto dcb = defaultDcb();
        tweak(dcb);
        plan(dcb, comm::ERROR_INVALID_PARAMETER);
    }
}

TEST(TermiosMap, FlowControlAndModemLines) {
    auto dcb = defaultDcb();
    // The RTS and DTR control modes are shifted into their bit fields within Flags.
    dcb.Flags |= comm::fOutxCtsFlow | (comm::RTS_CONTROL_HANDSHAKE << comm::fRtsControlShift) |
                 (comm::DTR_CONTROL_ENABLE << comm::fDtrControlShift) | comm::fOutX | comm::fInX | comm::fParity |
                 comm::fNull;
    const auto p = plan(dcb);
    EXPECT_TRUE(p.tio.c_cflag & CRTSCTS);
    EXPECT_EQ(p.tio.c_iflag & (IXON | IXOFF | INPCK), tcflag_t(IXON | IXOFF | INPCK));
    EXPECT_EQ(p.tio.c_cc[VSTART], 17);
    EXPECT_EQ(p.tio.c_cc[VSTOP], 19);
    EXPECT_EQ(p.raiseLines, TIOCM_DTR | TIOCM_RTS);
    EXPECT_TRUE(p.discardNull);
}

TEST(TermiosMap, RatesWithoutTermiosConstantGoThroughTheCustomRate) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {2400, 0}, {115200, 0}, {14400, 14400}, {31250, 31250}, {256000, 256000}};
    for (auto [rate, custom] : cases) {
        auto dcb = defaultDcb();
        dcb.BaudRate = rate;
        EXPECT_EQ(plan(dcb).customRate, custom) << rate;
    }
}

}  // namespace
