// Delivery of the port's events: the call methods that the event thread
// runs (on the main thread with smThreadSync) and the firing operations.
#include <vector>

#include "core/serial/handlererrors.h"
#include "core/serial/serialport.h"

namespace serialport {

// EV_RXCHAR comes first, so within one catch the data handlers run before the transmit, signal and
// error handlers; each flag appears once, so each caught event is handled at most once per
// DoEvents call.
const std::array<uint32_t, 10> TCustomSerialPort::eventOrder = {
    comm::EV_RXCHAR, comm::EV_TXEMPTY, comm::EV_BREAK, comm::EV_RING, comm::EV_CTS,
    comm::EV_DSR,    comm::EV_RXFLAG,  comm::EV_RLSD,  comm::EV_ERR,  comm::EV_RX80FULL};

// The loop follows eventOrder, not the bit order of events: for example EV_CTS | EV_RXCHAR runs
// CallRxChar first and then CallCTSChange. Bits that are not in eventOrder are ignored.
void TCustomSerialPort::DoEvents(uint32_t events) {
    for (uint32_t flag : eventOrder) {
        // A handler may have closed the port; the rest of the catch is moot.
        if (!(events & flag) || !FConnected) continue;
        // One failing handler must neither lose the other events nor end
        // the event thread.
        runGuarded([this, flag] { WindowMethod(WM_SERIALEVENT, flag, 0); });
    }
}

// wParam must hold a single flag. A combined mask matches no case and does nothing, and the result
// is 0 in every case.
intptr_t TCustomSerialPort::WindowMethod(uint32_t Msg, uintptr_t wParam, intptr_t /*lParam*/) {
    if (Msg != WM_SERIALEVENT) return 0;
    switch (wParam) {
        case comm::EV_RXCHAR: CallRxChar(); break;
        case comm::EV_RXFLAG: CallRxFlag(); break;
        case comm::EV_TXEMPTY: CallTxEmpty(); break;
        case comm::EV_CTS: CallCTSChange(); break;
        case comm::EV_DSR: CallDSRChange(); break;
        case comm::EV_RLSD: CallRLSDChange(); break;
        case comm::EV_BREAK: CallBreak(); break;
        case comm::EV_ERR: CallError(); break;
        case comm::EV_RING: CallRing(); break;
        case comm::EV_RX80FULL: CallRx80Full(); break;
        default: break;
    }
    return 0;
}

// If some link has OnRxBuf, the waiting bytes are read once and go to the port's OnRxBuf and then
// to each such link. OnRxChar is then skipped because the data is consumed. With no such link
// nothing is read here, and OnRxChar gets the count so its handler can read the bytes itself.
void TCustomSerialPort::CallRxChar() {
    int Count = InputCount();
    if (Count > 0 && !FLinks.empty()) {
        std::vector<char> data;
        bool read = false;
        for (TSerialLink* link : FLinks) {
            if (!link->OnRxBuf) continue;
            if (!read) {
                data.resize(Count);
                // Read may deliver fewer bytes than InputCount reported. The buffer is cut to what
                // was read, so 10 counted and 7 read gives every receiver the same 7 bytes.
                data.resize(Read(data.data(), Count));
                DoRxBuf(data.data(), static_cast<int>(data.size()));
                read = true;
            }
            link->OnRxBuf(this, data.data(), static_cast<int>(data.size()));
        }
        // Zeroing Count keeps DoRxChar from announcing bytes that were already taken from the
        // input.
        if (read) Count = 0;
    }
    if (Count > 0) DoRxChar(Count);
}

void TCustomSerialPort::CallTxEmpty() { DoTxEmpty(); }
void TCustomSerialPort::CallBreak() { DoBreak(); }
void TCustomSerialPort::CallRxFlag() { DoRxFlag(); }
void TCustomSerialPort::CallRx80Full() { DoRx80Full(); }

// Links see the ring before the port's own OnRing.
void TCustomSerialPort::CallRing() {
    for (TSerialLink* link : FLinks)
        if (link->OnRing) link->OnRing(this);
    DoRing();
}

// The signal state comes from the current modem status, not from the event itself. Links are told
// first, then the port handler is reached through the fire member pointer.
void TCustomSerialPort::callSignalChange(TSerialSignal signal, TSerialSignalEvent TSerialLink::*linkHandler,
                                         void (TCustomSerialPort::*fire)(bool)) {
    if (!FLinks.empty()) {
        const bool on = ModemSignals().contains(signal);
        for (TSerialLink* link : FLinks)
            if (link->*linkHandler) (link->*linkHandler)(this, on);
    }
    (this->*fire)(ModemSignals().contains(signal));
}

void TCustomSerialPort::CallCTSChange() {
    callSignalChange(csCTS, &TSerialLink::OnCTSChange, &TCustomSerialPort::DoCTSChange);
}

void TCustomSerialPort::CallDSRChange() {
    callSignalChange(csDSR, &TSerialLink::OnDSRChange, &TCustomSerialPort::DoDSRChange);
}

void TCustomSerialPort::CallRLSDChange() {
    callSignalChange(csRLSD, &TSerialLink::OnRLSDChange, &TCustomSerialPort::DoRLSDChange);
}

// The errors are fetched when the event is handled, not when it was caught.
void TCustomSerialPort::CallError() { DoError(LineErrors()); }

// Nothing happens if the port is already closed or no handler is set. Like event handlers, the
// handler runs through runGuarded.
void TCustomSerialPort::CallDeviceLost() {
    if (FConnected && OnDeviceLost) runGuarded([this] { OnDeviceLost(this); });
}

// On open, the real CTS, DSR and RLSD states are reported as if each had changed. On close, links
// and then the port get false for all three without reading the modem status.
void TCustomSerialPort::CallSignalEvents(bool Open) {
    if (Open) {
        CallCTSChange();
        CallDSRChange();
        CallRLSDChange();
        return;
    }
    for (TSerialLink* link : FLinks) {
        if (link->OnCTSChange) link->OnCTSChange(this, false);
        if (link->OnDSRChange) link->OnDSRChange(this, false);
        if (link->OnRLSDChange) link->OnRLSDChange(this, false);
    }
    DoCTSChange(false);
    DoDSRChange(false);
    DoRLSDChange(false);
}

// Each Do method is a virtual hook that fires its handler only when one is assigned, so a subclass
// can override it to intercept the event.
void TCustomSerialPort::DoAfterClose() {
    if (OnAfterClose) OnAfterClose(this);
}
void TCustomSerialPort::DoAfterOpen() {
    if (OnAfterOpen) OnAfterOpen(this);
}
void TCustomSerialPort::DoBeforeClose() {
    if (OnBeforeClose) OnBeforeClose(this);
}
void TCustomSerialPort::DoBeforeOpen() {
    if (OnBeforeOpen) OnBeforeOpen(this);
}
void TCustomSerialPort::DoRxChar(int Count) {
    if (OnRxChar) OnRxChar(this, Count);
}
void TCustomSerialPort::DoRxBuf(const char* Buffer, int Count) {
    if (OnRxBuf) OnRxBuf(this, Buffer, Count);
}
void TCustomSerialPort::DoTxEmpty() {
    if (OnTxEmpty) OnTxEmpty(this);
}
void TCustomSerialPort::DoBreak() {
    if (OnBreak) OnBreak(this);
}
void TCustomSerialPort::DoRing() {
    if (OnRing) OnRing(this);
}
void TCustomSerialPort::DoRxFlag() {
    if (OnRxFlag) OnRxFlag(this);
}
void TCustomSerialPort::DoCTSChange(bool OnOff) {
    if (OnCTSChange) OnCTSChange(this, OnOff);
}
void TCustomSerialPort::DoDSRChange(bool OnOff) {
    if (OnDSRChange) OnDSRChange(this, OnOff);
}
void TCustomSerialPort::DoError(TSerialErrors Errors) {
    if (OnError) OnError(this, Errors);
}
void TCustomSerialPort::DoRLSDChange(bool OnOff) {
    if (OnRLSDChange) OnRLSDChange(this, OnOff);
}
void TCustomSerialPort::DoRx80Full() {
    if (OnRx80Full) OnRx80Full(this);
}

}  // namespace serialport
