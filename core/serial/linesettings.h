#pragma once
#include "core/serial/serialoptions.h"
#include "core/serial/serialtypes.h"
#include "platform/comm/commtypes.h"

namespace serialport {

// Everything a device-control block is built from.
struct LineSettings {
    TBaudRate BaudRate = br9600;
    int CustomBaudRate = 9600;
    TStopBits StopBits = sbOneStopBit;
    TDataBits DataBits = dbEight;
    bool DiscardNull = false;
    char EventChar = 0;
    const TSerialParity* Parity = nullptr;
    const TSerialFlowControl* FlowControl = nullptr;
    const TSerialBuffer* Buffer = nullptr;
};

// The block the line settings are applied with: every field no setting
// fills stays zero.
comm::DCB buildDcb(const LineSettings& settings);

comm::COMMTIMEOUTS buildCommTimeouts(const TSerialTimeouts& timeouts);

// The event mask (EV_* bits) for a set of events.
uint32_t eventMask(TSerialEvents events);

}  // namespace serialport
