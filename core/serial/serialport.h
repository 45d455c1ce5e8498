#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/serial/serialerror.h"
#include "core/serial/serialoptions.h"
#include "core/serial/serialtypes.h"
#include "platform/comm/commdevice.h"

class QSettings;

namespace serialport {

class TSerialThread;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TRxCharEvent = std::function<void(QObject* Sender, int Count)>;
using TRxBufEvent = std::function<void(QObject* Sender, const char* Buffer, int Count)>;
using TSerialSignalEvent = std::function<void(QObject* Sender, bool OnOff)>;
using TSerialErrorEvent = std::function<void(QObject* Sender, TSerialErrors Errors)>;

// A terminal link attached to a port: it is handed received data, the ring
// and the signal changes before the port's own handlers.
struct TSerialLink {
    TRxBufEvent OnRxBuf;
    TNotifyEvent OnRing;
    TSerialSignalEvent OnCTSChange;
    TSerialSignalEvent OnDSRChange;
    TSerialSignalEvent OnRLSDChange;
};

// The serial-port component: settings, opening, reading and the event
// handlers, which (with smThreadSync) run on the main thread while the
// event thread waits. All operations are for the main thread.
class TCustomSerialPort : public QObject {
    Q_OBJECT
  public:
    static constexpr uint32_t WM_SERIALEVENT = 0x0400 + 1;
    // The order in which caught events are handled, receive first.
    static const std::array<uint32_t, 10> eventOrder;

    // Without a device the port uses the termios device.
    explicit TCustomSerialPort(QObject* AOwner = nullptr, std::unique_ptr<comm::CommDevice> device = nullptr);
    ~TCustomSerialPort() override;

    // Replaces the device (only while closed).
    void SetDevice(std::unique_ptr<comm::CommDevice> device);
    comm::CommDevice& Device() { return *FDevice; }

    void Open();
    void Close();
    void ClearBuffer(bool Input, bool Output);
    int InputCount();
    TSerialSignals ModemSignals();
    TSerialErrors LineErrors();
    int ReadStr(std::string& Str, int Count);
    int ReadStr(QByteArray& Str, int Count);
    int Read(void* Buffer, int Count);

    virtual void SaveToRegistry(const QString& Key);
    virtual void SaveToIniFile(const QString& FileName, const QString& Section = QStringLiteral("ComPort"));
    virtual void LoadFromRegistry(const QString& Key);
    virtual void LoadFromIniFile(const QString& FileName, const QString& Section = QStringLiteral("ComPort"));

    // Loading from stored form data: settings are only stored until Loaded.
    void BeginLoading() { FLoading = true; }
    virtual void Loaded();

    bool Connected() const { return FConnected; }
    void SetConnected(bool Value);
    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate Value);
    int CustomBaudRate() const { return FCustomBaudRate; }
    void SetCustomBaudRate(int Value);
    QString Port() const { return FPort; }
    void SetPort(const QString& Value);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits Value);
    TDataBits DataBits() const { return FDataBits; }
    void SetDataBits(TDataBits Value);
    bool DiscardNull() const { return FDiscardNull; }
    void SetDiscardNull(bool Value);
    char EventChar() const { return FEventChar; }
    void SetEventChar(char Value);
    TSerialEvents Events() const { return FEvents; }
    void SetEvents(TSerialEvents Value) { FEvents = Value; }
    TSerialBuffer* Buffer() { return &FBuffer; }
    void SetBuffer(const TSerialBuffer& Value) { FBuffer.Assign(Value); }
    TSerialParity* Parity() { return &FParity; }
    void SetParity(const TSerialParity& Value) { FParity.Assign(Value); }
    TSerialTimeouts* Timeouts() { return &FTimeouts; }
    void SetTimeouts(const TSerialTimeouts& Value) { FTimeouts.Assign(Value); }
    TSerialFlowControl* FlowControl() { return &FFlowControl; }
    void SetFlowControl(const TSerialFlowControl& Value) { FFlowControl.Assign(Value); }
    TSyncMethod SyncMethod() const { return FSyncMethod; }
    void SetSyncMethod(TSyncMethod Value);
    TStoredGroups StoredGroups() const { return FStoredGroups; }
    void SetStoredGroups(TStoredGroups Value) { FStoredGroups = Value; }

    void RegisterLink(TSerialLink* Link);
    void UnRegisterLink(TSerialLink* Link);
    // Whether the event thread exists and is still waiting for events.
    bool EventThreadActive() const;

    // The private window's procedure of smWindowSync: WM_SERIALEVENT runs
    // the call method of its one event flag; other messages give 0.
    intptr_t WindowMethod(uint32_t Msg, uintptr_t wParam, intptr_t lParam);
    // Handles the caught events in the fixed order.
    void DoEvents(uint32_t events);

    TNotifyEvent OnAfterOpen, OnAfterClose, OnBeforeOpen, OnBeforeClose;
    TRxCharEvent OnRxChar;
    TRxBufEvent OnRxBuf;
    TNotifyEvent OnTxEmpty, OnBreak, OnRing;
    TSerialSignalEvent OnCTSChange, OnDSRChange, OnRLSDChange;
    TSerialErrorEvent OnError;
    TNotifyEvent OnRxFlag, OnRx80Full;
    // The device went away while the port was open (an adapter unplugged,
    // a cable pulled): the event thread has ended. Runs on the main thread;
    // the port stays Connected until it is closed, which then succeeds.
    TNotifyEvent OnDeviceLost;
    // From the event thread's end: fires OnDeviceLost.
    void CallDeviceLost();

  protected:
    virtual void CreateHandle();
    virtual void DestroyHandle();
    virtual void ApplyAllSettings();
    virtual void ApplyLineSettings();
    virtual void ApplyTimeouts();
    virtual void ApplyBufferSizes();

    virtual void DoAfterClose();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoBeforeOpen();
    virtual void DoRxChar(int Count);
    virtual void DoRxBuf(const char* Buffer, int Count);
    virtual void DoTxEmpty();
    virtual void DoBreak();
    virtual void DoRing();
    virtual void DoRxFlag();
    virtual void DoCTSChange(bool OnOff);
    virtual void DoDSRChange(bool OnOff);
    virtual void DoError(TSerialErrors Errors);
    virtual void DoRLSDChange(bool OnOff);
    virtual void DoRx80Full();

  private:
    friend class TSerialTimeouts;
    friend class TSerialFlowControl;
    friend class TSerialParity;
    friend class TSerialBuffer;

    bool canApply() const { return FConnected && !FLoading; }
    void lineSettingChanged();
    void AbortAllAsync();
    void startEventThread();
    void CallRxChar();
    void CallTxEmpty();
    void CallBreak();
    void CallRing();
    void CallCTSChange();
    void CallDSRChange();
    void CallRxFlag();
    void CallRLSDChange();
    void CallError();
    void CallRx80Full();
    void CallSignalEvents(bool Open);
    void callSignalChange(TSerialSignal signal, TSerialSignalEvent TSerialLink::*linkHandler,
                          void (TCustomSerialPort::*fire)(bool));
    void storeSettings(QSettings& store);
    void loadSettings(QSettings& store);

    std::unique_ptr<TSerialThread> FEventThread;
    bool FThreadCreated = false;
    std::unique_ptr<comm::CommDevice> FDevice;
    bool FHandleValid = false;
    std::vector<TSerialLink*> FLinks;
    bool FLoading = false;
    bool FConnected = false;
    TBaudRate FBaudRate = br9600;
    int FCustomBaudRate = 9600;
    QString FPort = QStringLiteral("COM1");
    TStopBits FStopBits = sbOneStopBit;
    TDataBits FDataBits = dbEight;
    bool FDiscardNull = false;
    char FEventChar = 0;
    TSerialEvents FEvents = allSerialEvents;
    TSerialBuffer FBuffer{this};
    TSerialParity FParity{this};
    TSerialTimeouts FTimeouts{this};
    TSerialFlowControl FFlowControl{this};
    TSyncMethod FSyncMethod = smThreadSync;
    TStoredGroups FStoredGroups{sgBasic};
};

// The component as the main window holds it (ComPort1).
class TSerialPort : public TCustomSerialPort {
    Q_OBJECT
  public:
    using TCustomSerialPort::TCustomSerialPort;
};

}  // namespace serialport
