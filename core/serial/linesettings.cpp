/*
 * Translates the port's option objects into the platform's device-control block, timeouts record
 * and event mask. buildDcb collects flags, sizes and characters from LineSettings; where an option
 * pointer is null it uses a default-constructed object. buildCommTimeouts and eventMask copy
 * values across one to one.
 */
#include "core/serial/linesettings.h"

namespace serialport {

// The enum value indexes the table directly, so it must lie within the sixteen entries; buildDcb
// handles brCustom before it would call this.
uint32_t baudRateValue(TBaudRate rate) {
    static constexpr uint32_t rates[] = {0,     110,   300,   600,   1200,  2400,   4800,   9600,
                                         14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
    return rates[rate];
}

namespace {

uint32_t flowFlags(const TSerialFlowControl& flow) {
    uint32_t flags = 0;
    if (flow.OutCTSFlow()) flags |= comm::fOutxCtsFlow;
    if (flow.OutDSRFlow()) flags |= comm::fOutxDsrFlow;
    // The DTR and RTS modes are stored as their enum values shifted into their fields, not as
    // single flags.
    flags |= uint32_t(flow.ControlDTR()) << comm::fDtrControlShift;
    flags |= uint32_t(flow.ControlRTS()) << comm::fRtsControlShift;
    if (flow.XonXoffOut()) flags |= comm::fOutX;
    if (flow.XonXoffIn()) flags |= comm::fInX;
    if (flow.DSRSensitivity()) flags |= comm::fDsrSensitivity;
    if (flow.TxContinueOnXoff()) flags |= comm::fTXContinueOnXoff;
    return flags;
}

}  // namespace

comm::DCB buildDcb(const LineSettings& s) {
    // These are static so the references below stay valid; a null pointer in the settings selects
    // these defaults.
    static const TSerialParity defaultParity;
    static const TSerialFlowControl defaultFlow;
    static const TSerialBuffer defaultBuffer;
    const TSerialParity& parity = s.Parity ? *s.Parity : defaultParity;
    const TSerialFlowControl& flow = s.FlowControl ? *s.FlowControl : defaultFlow;
    const TSerialBuffer& buffer = s.Buffer ? *s.Buffer : defaultBuffer;

    comm::DCB dcb;
    dcb.DCBlength = 28;
    dcb.BaudRate = s.BaudRate == brCustom ? uint32_t(s.CustomBaudRate) : baudRateValue(s.BaudRate);
    dcb.Flags = comm::fBinary | flowFlags(flow);
    if (s.DiscardNull) dcb.Flags |= comm::fNull;
    if (parity.Check()) {
        dcb.Flags |= comm::fParity;
        // The error character is written only when parity is both checked and replaced.
        if (parity.Replace()) {
            dcb.Flags |= comm::fErrorChar;
            dcb.ErrorChar = parity.ReplaceChar();
        }
    }
    // Both limits are a quarter of the input buffer size: the default 1024 gives 256.
    dcb.XonLim = dcb.XoffLim = static_cast<uint16_t>(buffer.InputSize() / 4);
    // DataBits counts up from five, so a DataBits value of 3 gives a byte size of 8.
    dcb.ByteSize = static_cast<uint8_t>(5 + s.DataBits);
    dcb.Parity = static_cast<uint8_t>(parity.Bits());
    dcb.StopBits = static_cast<uint8_t>(s.StopBits);
    dcb.XonChar = flow.XonChar();
    dcb.XoffChar = flow.XoffChar();
    dcb.EvtChar = s.EventChar;
    return dcb;
}

comm::COMMTIMEOUTS buildCommTimeouts(const TSerialTimeouts& t) {
    // Negative values wrap when cast to unsigned: the default read interval of -1 becomes
    // 0xFFFFFFFF.
    return {static_cast<uint32_t>(t.ReadInterval()), static_cast<uint32_t>(t.ReadTotalMultiplier()),
            static_cast<uint32_t>(t.ReadTotalConstant()), static_cast<uint32_t>(t.WriteTotalMultiplier()),
            static_cast<uint32_t>(t.WriteTotalConstant())};
}

uint32_t eventMask(TSerialEvents events) {
    static constexpr uint32_t flags[] = {comm::EV_RXCHAR, comm::EV_TXEMPTY, comm::EV_RXFLAG, comm::EV_RING,
                                         comm::EV_BREAK,  comm::EV_CTS,     comm::EV_DSR,    comm::EV_ERR,
                                         comm::EV_RLSD,   comm::EV_RX80FULL};
    uint32_t mask = 0;
    // flags is indexed by the event value, so its ten entries must follow TSerialEvent's order
    // from evRxChar to evRx80Full.
    for (int e = evRxChar; e <= evRx80Full; ++e)
        if (events.contains(TSerialEvent(e))) mask |= flags[e];
    return mask;
}

}  // namespace serialport
