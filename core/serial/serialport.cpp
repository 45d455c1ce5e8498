/*
 * Runs a serial port's life over a replaceable platform device. Opening creates the handle, sends
 * buffer sizes, line settings and timeouts, and starts an event thread when events are wanted.
 * Closing aborts pending transfers, stops the thread and releases the handle. Setters store a
 * value and re-send the matching settings group. Reads and queries turn a device return code into
 * ESerialPort, using the code of the failing call. While loading, connection changes are only
 * recorded until Loaded opens the port.
 */
#include "core/serial/serialport.h"

#include <algorithm>
#include <stdexcept>

#include "core/serial/handlererrors.h"
#include "core/serial/linesettings.h"
#include "core/serial/portname.h"
#include "core/serial/serialthread.h"
#include "platform/comm/posixcomm.h"

namespace serialport {

// With no device given, a PosixComm is used.
TCustomSerialPort::TCustomSerialPort(QObject* AOwner, std::unique_ptr<comm::CommDevice> device)
    : QObject(AOwner), FDevice(device ? std::move(device) : std::make_unique<comm::PosixComm>()) {}

TCustomSerialPort::~TCustomSerialPort() {
    // A destructor cannot pass the failure on; the operator still sees it.
    runGuarded([this] { Close(); });
    // The event thread goes before the handle. The handle is closed here only when Close failed
    // before it could close it.
    FEventThread.reset();
    if (FHandleValid) DestroyHandle();
}

void TCustomSerialPort::SetDevice(std::unique_ptr<comm::CommDevice> device) {
    // A device can be replaced only while the port is closed; an open port throws and keeps its
    // device.
    if (FConnected) throw std::logic_error("serial device replaced while the port is open");
    FDevice = std::move(device);
}

void TCustomSerialPort::Open() {
    if (FConnected) return;
    DoBeforeOpen();
    CreateHandle();
    // The port is marked connected before the settings are sent. On any failure the handle is
    // released and the flag cleared before the exception is rethrown, so a failed Open leaves the
    // port closed and no thread is started.
    FConnected = true;
    try {
        ApplyAllSettings();
    } catch (...) {
        DestroyHandle();
        FConnected = false;
        throw;
    }
    // No event thread is started when no events are selected.
    if (!FEvents.empty()) startEventThread();
    DoAfterOpen();
    CallSignalEvents(true);
}

void TCustomSerialPort::startEventThread() {
    // smWindowSync needs no window of its own here: its messages are
    // delivered on the main thread the same way as thread synchronisation.
    FEventThread = std::make_unique<TSerialThread>(this);
    FThreadCreated = true;
}

void TCustomSerialPort::Close() {
    if (!FConnected) return;
    DoBeforeClose();
    try {
        // Only ESerialPort is swallowed here; any other exception from the abort leaves the port
        // marked open.
        AbortAllAsync();
    } catch (const ESerialPort&) {
        // A device that is gone fails the abort; what was pending ends with
        // the handle anyway, and the port must close all the same.
    }
    // The thread is destroyed before the handle it was started for is closed.
    if (FThreadCreated) {
        FEventThread.reset();
        FThreadCreated = false;
    }
    DestroyHandle();
    FConnected = false;
    // The signal events run after the handle is gone and FConnected is false, and DoAfterClose
    // comes last.
    CallSignalEvents(false);
    DoAfterClose();
}

bool TCustomSerialPort::EventThreadActive() const { return FEventThread && !FEventThread->Finished(); }

void TCustomSerialPort::CreateHandle() {
    // The port name gets a prefix: "COM3" opens "\\.\COM3". A nonzero return becomes error 1 with
    // the device's hint.
    if (const int rc = FDevice->createFile(QStringLiteral("\\\\.\\") + FPort))
        throw ESerialPort(1, rc, FDevice->lastErrorHint());
    FHandleValid = true;
}

void TCustomSerialPort::DestroyHandle() {
    if (!FHandleValid) return;
    // The flag is cleared first, so a second call, or one from the destructor, does nothing.
    FHandleValid = false;
    // Closing a handle that was valid does not fail in a way anyone could act on.
    FDevice->closeHandle();
}

void TCustomSerialPort::AbortAllAsync() {
    if (const int rc = FDevice->purgeComm(comm::PURGE_TXABORT | comm::PURGE_RXABORT)) throw ESerialPort(5, rc);
}

void TCustomSerialPort::ApplyAllSettings() {
    // Buffer sizes go first, then line settings, then timeouts; the first failure stops the rest.
    ApplyBufferSizes();
    ApplyLineSettings();
    ApplyTimeouts();
}

void TCustomSerialPort::ApplyBufferSizes() {
    if (!canApply()) return;
    if (const int rc = FDevice->setupComm(uint32_t(FBuffer.InputSize()), uint32_t(FBuffer.OutputSize())))
        throw ESerialPort(9, rc);
}

void TCustomSerialPort::ApplyLineSettings() {
    if (!canApply()) return;
    // Points at the port's own option objects, so the Xon limits follow FBuffer's input size.
    const LineSettings settings{FBaudRate,  FCustomBaudRate, FStopBits,     FDataBits, FDiscardNull,
                                FEventChar, &FParity,        &FFlowControl, &FBuffer};
    if (const int rc = FDevice->setCommState(buildDcb(settings))) throw ESerialPort(7, rc);
}

void TCustomSerialPort::ApplyTimeouts() {
    if (!canApply()) return;
    if (const int rc = FDevice->setCommTimeouts(buildCommTimeouts(FTimeouts))) throw ESerialPort(8, rc);
}

void TCustomSerialPort::SetConnected(bool Value) {
    // While loading, the wish is only recorded; Loaded opens the port if it is set.
    if (FLoading) {
        FConnected = Value;
        return;
    }
    if (Value == FConnected) return;
    Value ? Open() : Close();
}

void TCustomSerialPort::SetPort(const QString& Value) {
    // Normalising can throw EConvertError before anything changes. "com3" after "COM3" is no
    // change; a real change closes and reopens an open port.
    const QString name = NormalizePortName(Value);
    if (name == FPort) return;
    FPort = name;
    if (FConnected && !FLoading) {
        Close();
        Open();
    }
}

void TCustomSerialPort::lineSettingChanged() { ApplyLineSettings(); }

void TCustomSerialPort::SetBaudRate(TBaudRate Value) {
    if (Value == FBaudRate) return;
    FBaudRate = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetCustomBaudRate(int Value) {
    if (Value == FCustomBaudRate) return;
    FCustomBaudRate = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetStopBits(TStopBits Value) {
    if (Value == FStopBits) return;
    FStopBits = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetDataBits(TDataBits Value) {
    if (Value == FDataBits) return;
    FDataBits = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetDiscardNull(bool Value) {
    if (Value == FDiscardNull) return;
    FDiscardNull = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetEventChar(char Value) {
    if (Value == FEventChar) return;
    FEventChar = Value;
    lineSettingChanged();
}

void TCustomSerialPort::SetSyncMethod(TSyncMethod Value) {
    if (Value == FSyncMethod) return;
    // Refused with error 14 while the port is open, except during loading.
    if (FConnected && !FLoading) throw ESerialPort(14);
    FSyncMethod = Value;
}

void TCustomSerialPort::Loaded() {
    FLoading = false;
    if (!FConnected) return;
    // Cleared so that Open does not return at once. A failure is reported rather than thrown, and
    // the port stays closed.
    FConnected = false;
    runGuarded([this] { Open(); });
}

void TCustomSerialPort::ClearBuffer(bool Input, bool Output) {
    uint32_t flags = 0;
    if (Input) flags |= comm::PURGE_RXCLEAR;
    if (Output) flags |= comm::PURGE_TXCLEAR;
    // With neither flag set, the purge is still called, with no bits.
    if (const int rc = FDevice->purgeComm(flags)) throw ESerialPort(5, rc);
}

int TCustomSerialPort::InputCount() {
    uint32_t errors = 0;
    comm::COMSTAT stat;
    // The line error bits read together with the count are dropped here.
    if (const int rc = FDevice->clearCommError(errors, stat)) throw ESerialPort(10, rc);
    return static_cast<int>(stat.cbInQue);
}

TSerialSignals TCustomSerialPort::ModemSignals() {
    uint32_t status = 0;
    if (const int rc = FDevice->getCommModemStatus(status)) throw ESerialPort(11, rc);
    TSerialSignals lines;
    if (status & comm::MS_CTS_ON) lines += csCTS;
    if (status & comm::MS_DSR_ON) lines += csDSR;
    if (status & comm::MS_RING_ON) lines += csRing;
    if (status & comm::MS_RLSD_ON) lines += csRLSD;
    return lines;
}

TSerialErrors TCustomSerialPort::LineErrors() {
    uint32_t errors = 0;
    comm::COMSTAT stat;
    if (const int rc = FDevice->clearCommError(errors, stat)) throw ESerialPort(10, rc);
    static constexpr std::pair<uint32_t, TSerialError> map[] = {
        {comm::CE_FRAME, ceFrame},     {comm::CE_RXPARITY, ceRxParity},
        {comm::CE_OVERRUN, ceOverrun}, {comm::CE_BREAK, ceBreak},
        {comm::CE_IOE, ceIO},          {comm::CE_MODE, ceMode},
        {comm::CE_RXOVER, ceRxOver},   {comm::CE_TXFULL, ceTxFull}};
    TSerialErrors result;
    for (auto [flag, error] : map) {
        if (!(errors & flag)) continue;
        // A parity error is reported only while parity checking is on.
        if (error == ceRxParity && !FParity.Check()) continue;
        result += error;
    }
    return result;
}

int TCustomSerialPort::Read(void* Buffer, int Count) {
    int bytesRead = 0;
    // A negative count reads nothing: it is passed as 0.
    if (const int rc = FDevice->readFile(static_cast<char*>(Buffer), std::max(Count, 0), bytesRead))
        throw ESerialPort(3, rc);
    return bytesRead;
}

int TCustomSerialPort::ReadStr(std::string& Str, int Count) {
    Str.resize(std::max(Count, 0));
    try {
        // The string is sized to the request, then shrunk to what arrived: asking for 10 bytes and
        // receiving 4 leaves 4. On failure the string is emptied before the exception is rethrown.
        Str.resize(Read(Str.data(), Count));
    } catch (...) {
        Str.clear();
        throw;
    }
    return static_cast<int>(Str.size());
}

int TCustomSerialPort::ReadStr(QByteArray& Str, int Count) {
    std::string bytes;
    const int n = ReadStr(bytes, Count);
    Str = QByteArray(bytes.data(), n);
    return n;
}

void TCustomSerialPort::RegisterLink(TSerialLink* Link) {
    // Null and already registered links are ignored; the port stores the pointer without owning
    // it.
    if (Link && std::find(FLinks.begin(), FLinks.end(), Link) == FLinks.end()) FLinks.push_back(Link);
}

// Removes every occurrence of the link; an unknown link changes nothing.
void TCustomSerialPort::UnRegisterLink(TSerialLink* Link) { std::erase(FLinks, Link); }

}  // namespace serialport
