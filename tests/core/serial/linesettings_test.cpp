/*
 * Tests the pure settings layer. buildDcb turns LineSettings into a device control block, and the
 * flow control and parity objects are read back through it. The tests also check the COMMTIMEOUTS
 * built from the timeouts defaults, the event mask, and the ESerialPort messages taken from
 * SerialErrorMessages by code. In a LineSettings, a null pointer stands for a group's defaults.
 */
#include <gtest/gtest.h>

#include "core/serial/linesettings.h"
#include "core/serial/serialerror.h"

namespace {

using namespace serialport;

// An empty LineSettings gives 9600 baud, 8 data bits, limits of 256 and the usual XON/XOFF
// characters.
TEST(BuildDcb, DefaultsOfComPort1) {
    const comm::DCB dcb = buildDcb({});
    comm::DCB expected;
    expected.DCBlength = 28;
    expected.BaudRate = 9600;
    expected.Flags = 0x0001;
    expected.XonLim = expected.XoffLim = 256;
    expected.ByteSize = 8;
    expected.XonChar = 0x11;
    expected.XoffChar = 0x13;
    EXPECT_EQ(dcb, expected);
}

// Table rates map to their numbers. brCustom takes CustomBaudRate, so 31250 passes through
// unchanged.
TEST(BuildDcb, RatesFromTheTableOrTheCustomField) {
    const std::pair<TBaudRate, uint32_t> cases[] = {{br110, 110},     {br2400, 2400},     {br14400, 14400},
                                                    {br56000, 56000}, {br115200, 115200}, {br256000, 256000}};
    for (auto [rate, value] : cases) {
        LineSettings s;
        s.BaudRate = rate;
        EXPECT_EQ(buildDcb(s).BaudRate, value) << rate;
    }
    LineSettings custom;
    custom.BaudRate = brCustom;
    custom.CustomBaudRate = 31250;
    EXPECT_EQ(buildDcb(custom).BaudRate, 31250u);
}

// Parity bits, data bits, stop bits and the event character each set their own field. The flag
// word stays at binary only, because checking needs SetCheck.
TEST(BuildDcb, FormatFields) {
    TSerialParity parity;
    parity.SetBits(prEven);
    LineSettings s;
    s.DataBits = dbSeven;
    s.StopBits = sbTwoStopBits;
    s.Parity = &parity;
    s.EventChar = '\r';
    const comm::DCB dcb = buildDcb(s);
    EXPECT_EQ(dcb.ByteSize, 7);
    EXPECT_EQ(dcb.Parity, comm::EVENPARITY);
    EXPECT_EQ(dcb.StopBits, comm::TWOSTOPBITS);
    EXPECT_EQ(dcb.EvtChar, '\r');
    EXPECT_EQ(dcb.Flags, comm::fBinary) << "parity bits alone do not switch checking on";
}

// Each case sets only one group and leaves the others at their defaults, so each expected flag
// word comes from that group alone. With replacement on, the replace character becomes ErrorChar.
TEST(BuildDcb, FlagBits) {
    TSerialFlowControl hardware;
    hardware.SetFlowControl(fcHardware);
    TSerialFlowControl software;
    software.SetFlowControl(fcSoftware);
    TSerialFlowControl lines;
    lines.SetControlDTR(dtrEnable);
    lines.SetOutDSRFlow(true);
    lines.SetDSRSensitivity(true);
    lines.SetTxContinueOnXoff(true);
    TSerialParity checked;
    checked.SetCheck(true);
    TSerialParity replaced;
    replaced.SetCheck(true);
    replaced.SetReplace(true);
    replaced.SetReplaceChar('?');
    struct Case {
        const TSerialFlowControl* flow;
        const TSerialParity* parity;
        bool discardNull;
        uint32_t flags;
    };
    const Case cases[] = {
        {&hardware, nullptr, false, 0x2005},
        {&software, nullptr, false, 0x0301},
        {&lines, nullptr, false, 0x0001 | 0x0008 | 0x0010 | 0x0040 | 0x0080},
        {nullptr, &checked, false, 0x0003},
        {nullptr, &replaced, true, 0x0003 | 0x0400 | 0x0800},
    };
    for (const Case& c : cases) {
        LineSettings s;
        s.FlowControl = c.flow;
        s.Parity = c.parity;
        s.DiscardNull = c.discardNull;
        EXPECT_EQ(buildDcb(s).Flags, c.flags);
    }
    LineSettings s;
    s.Parity = &replaced;
    EXPECT_EQ(buildDcb(s).ErrorChar, '?');
}

// An odd input size is rounded down to an even one, 4097 to 4096. Both limits are a quarter of it,
// 1024, just as the default 1024 gives 256.
TEST(BuildDcb, LimitsFollowTheEvenInputSize) {
    TSerialBuffer buffer;
    buffer.SetInputSize(4097);
    EXPECT_EQ(buffer.InputSize(), 4096);
    LineSettings s;
    s.Buffer = &buffer;
    const comm::DCB dcb = buildDcb(s);
    EXPECT_EQ(dcb.XonLim, 1024);
    EXPECT_EQ(dcb.XoffLim, 1024);
}

// FlowControl() is derived from the individual fields. Changing one of them after fcHardware, here
// XonXoffIn, reads back as fcCustom. Setting fcCustom leaves the fields as they are.
TEST(FlowControlSummary, ReadsBackWhatWasSetUntilAFieldBreaksIt) {
    for (TFlowControl fc : {fcHardware, fcSoftware, fcNone}) {
        TSerialFlowControl flow;
        flow.SetFlowControl(fc);
        EXPECT_EQ(flow.FlowControl(), fc);
    }
    TSerialFlowControl flow;
    flow.SetFlowControl(fcHardware);
    flow.SetXonXoffIn(true);
    EXPECT_EQ(flow.FlowControl(), fcCustom);
    flow.SetFlowControl(fcCustom);
    EXPECT_EQ(flow.FlowControl(), fcCustom);
    EXPECT_TRUE(flow.XonXoffIn()) << "fcCustom changes nothing";
}

TEST(Timeouts, DefaultsReturnAReadAtOnce) {
    const TSerialTimeouts timeouts;
    // In the Windows layout, a MAXDWORD read interval with zero read totals makes a read return at
    // once with whatever is queued. The write side gets 100 and 1000.
    const comm::COMMTIMEOUTS expected{comm::MAXDWORD, 0, 0, 100, 1000};
    EXPECT_EQ(buildCommTimeouts(timeouts), expected);
}

TEST(EventMask, AllTenEvents) {
    // All ten events give 0x05FF, and an empty set gives no mask at all.
    EXPECT_EQ(eventMask(allSerialEvents), 0x05FFu);
    EXPECT_EQ(eventMask({evRxChar, evCTS}), comm::EV_RXCHAR | comm::EV_CTS);
    EXPECT_EQ(eventMask({}), 0u);
}

// The code picks the text and the Windows code is appended in brackets, with no bracket when only
// a code is given. A hint follows on its own line. The table has 20 entries, so 19 is the last
// valid code.
TEST(ESerialPort, MessagesWithAndWithoutWindowsCode) {
    EXPECT_EQ(ESerialPort(1, 2).message(), "Unable to open com port (win error code: 2)");
    EXPECT_EQ(ESerialPort(14).message(), "Cannot set SyncMethod while connected");
    EXPECT_EQ(ESerialPort(7, 87).message(), "SetCommState function failed (win error code: 87)");
    const ESerialPort withHint(1, 5, "Hinweis");
    EXPECT_EQ(withHint.message(), "Unable to open com port (win error code: 5)\nHinweis");
    EXPECT_EQ(withHint.Code, 1);
    EXPECT_EQ(withHint.WinCode, 5);
    EXPECT_EQ(SerialErrorMessages.size(), 20u);
    EXPECT_STREQ(SerialErrorMessages[19], "Cannot change led state if ComPort is selected");
}

}  // namespace
