/*
 * Declares the four option groups a serial port owns: timeouts, flow control, parity and buffer
 * sizes. Each group stores its values with defaults, offers getters and setters, and holds a
 * pointer to its port that may be null. Setters and Assign re-apply through that port; objects
 * without a port, such as the defaults buildDcb falls back on, only store. Copying is deleted, so
 * values move between objects only through Assign, which keeps the target's own port pointer.
 */
#pragma once
#include <cstdint>

#include "core/serial/serialtypes.h"

namespace serialport {

// Only pointed to here; the source file includes the full class to call its apply methods.
class TCustomSerialPort;

// The option objects a port owns. Each keeps a back reference to its port
// and makes the port re-apply the matching group of settings after a change;
// Assign copies every field and re-applies once.

class TSerialTimeouts {
  public:
    // A null port makes every setter a plain store.
    explicit TSerialTimeouts(TCustomSerialPort* AComPort = nullptr) : FComPort(AComPort) {}
    TSerialTimeouts(const TSerialTimeouts&) = delete;
    TSerialTimeouts& operator=(const TSerialTimeouts&) = delete;
    // Copies values only; this object keeps its own port and re-applies once through it.
    void Assign(const TSerialTimeouts& Source);

    int32_t ReadInterval() const { return FReadInterval; }
    int32_t ReadTotalMultiplier() const { return FReadTotalMultiplier; }
    int32_t ReadTotalConstant() const { return FReadTotalConstant; }
    int32_t WriteTotalMultiplier() const { return FWriteTotalMultiplier; }
    int32_t WriteTotalConstant() const { return FWriteTotalConstant; }
    void SetReadInterval(int32_t Value) { set(FReadInterval, Value); }
    void SetReadTotalMultiplier(int32_t Value) { set(FReadTotalMultiplier, Value); }
    void SetReadTotalConstant(int32_t Value) { set(FReadTotalConstant, Value); }
    void SetWriteTotalMultiplier(int32_t Value) { set(FWriteTotalMultiplier, Value); }
    void SetWriteTotalConstant(int32_t Value) { set(FWriteTotalConstant, Value); }

  private:
    void set(int32_t& field, int32_t value);
    void apply();
    TCustomSerialPort* FComPort;
    // Written to the timeouts record as unsigned, so -1 becomes 0xFFFFFFFF.
    int32_t FReadInterval = -1;
    int32_t FReadTotalMultiplier = 0;
    int32_t FReadTotalConstant = 0;
    int32_t FWriteTotalMultiplier = 100;
    int32_t FWriteTotalConstant = 1000;
};

class TSerialFlowControl {
  public:
    explicit TSerialFlowControl(TCustomSerialPort* AComPort = nullptr) : FComPort(AComPort) {}
    TSerialFlowControl(const TSerialFlowControl&) = delete;
    TSerialFlowControl& operator=(const TSerialFlowControl&) = delete;
    void Assign(const TSerialFlowControl& Source);

    bool OutCTSFlow() const { return FOutCTSFlow; }
    bool OutDSRFlow() const { return FOutDSRFlow; }
    TDTRFlowControl ControlDTR() const { return FControlDTR; }
    TRTSFlowControl ControlRTS() const { return FControlRTS; }
    bool XonXoffOut() const { return FXonXoffOut; }
    bool XonXoffIn() const { return FXonXoffIn; }
    bool DSRSensitivity() const { return FDSRSensitivity; }
    bool TxContinueOnXoff() const { return FTxContinueOnXoff; }
    char XonChar() const { return FXonChar; }
    char XoffChar() const { return FXoffChar; }
    // Derived from the stored fields on each call; it has no field of its own.
    TFlowControl FlowControl() const;

    void SetOutCTSFlow(bool Value) { set(FOutCTSFlow, Value); }
    void SetOutDSRFlow(bool Value) { set(FOutDSRFlow, Value); }
    void SetControlDTR(TDTRFlowControl Value) { set(FControlDTR, Value); }
    void SetControlRTS(TRTSFlowControl Value) { set(FControlRTS, Value); }
    void SetXonXoffOut(bool Value) { set(FXonXoffOut, Value); }
    void SetXonXoffIn(bool Value) { set(FXonXoffIn, Value); }
    void SetDSRSensitivity(bool Value) { set(FDSRSensitivity, Value); }
    void SetTxContinueOnXoff(bool Value) { set(FTxContinueOnXoff, Value); }
    void SetXonChar(char Value) { set(FXonChar, Value); }
    void SetXoffChar(char Value) { set(FXoffChar, Value); }
    // For every mode except fcCustom, overwrites the RTS mode, the CTS flow and both Xon/Xoff
    // flags.
    void SetFlowControl(TFlowControl Value);

  private:
    // The change test keeps a setter given the current value from re-sending the whole line
    // settings to the port.
    template <class T>
    void set(T& field, T value) {
        if (field == value) return;
        field = value;
        apply();
    }
    void apply();
    TCustomSerialPort* FComPort;
    bool FOutCTSFlow = false;
    bool FOutDSRFlow = false;
    TDTRFlowControl FControlDTR = dtrDisable;
    TRTSFlowControl FControlRTS = rtsDisable;
    bool FXonXoffOut = false;
    bool FXonXoffIn = false;
    bool FDSRSensitivity = false;
    bool FTxContinueOnXoff = false;
    // Both characters are written unchanged into the device-control block's XonChar and XoffChar.
    char FXonChar = 17;
    char FXoffChar = 19;
};

class TSerialParity {
  public:
    explicit TSerialParity(TCustomSerialPort* AComPort = nullptr) : FComPort(AComPort) {}
    TSerialParity(const TSerialParity&) = delete;
    TSerialParity& operator=(const TSerialParity&) = delete;
    void Assign(const TSerialParity& Source);

    // Cast straight into the block's parity field, so the enum values are the values sent.
    TParityBits Bits() const { return FBits; }
    bool Check() const { return FCheck; }
    bool Replace() const { return FReplace; }
    char ReplaceChar() const { return FReplaceChar; }
    void SetBits(TParityBits Value) { set(FBits, Value); }
    void SetCheck(bool Value) { set(FCheck, Value); }
    void SetReplace(bool Value) { set(FReplace, Value); }
    void SetReplaceChar(char Value) { set(FReplaceChar, Value); }

  private:
    template <class T>
    void set(T& field, T value) {
        if (field == value) return;
        field = value;
        apply();
    }
    void apply();
    TCustomSerialPort* FComPort;
    // Parity bits and checking are set separately: checking stays off by default whatever the bits
    // are.
    TParityBits FBits = prNone;
    bool FCheck = false;
    bool FReplace = false;
    // Used only when both FCheck and FReplace are true.
    char FReplaceChar = 0;
};

class TSerialBuffer {
  public:
    explicit TSerialBuffer(TCustomSerialPort* AComPort = nullptr) : FComPort(AComPort) {}
    TSerialBuffer(const TSerialBuffer&) = delete;
    TSerialBuffer& operator=(const TSerialBuffer&) = delete;
    void Assign(const TSerialBuffer& Source);

    int InputSize() const { return FInputSize; }
    int OutputSize() const { return FOutputSize; }
    // Sizes stay even: an odd value is stored lowered by one.
    void SetInputSize(int Value) { set(FInputSize, Value); }
    void SetOutputSize(int Value) { set(FOutputSize, Value); }

  private:
    // Lowers an odd value to even before the change test, so setting 1025 while 1024 is stored
    // changes nothing.
    void set(int& field, int value);
    void apply();
    TCustomSerialPort* FComPort;
    // Also sets the Xon and Xoff limits to a quarter of this size, 256 by default.
    int FInputSize = 1024;
    int FOutputSize = 1024;
};

}  // namespace serialport
