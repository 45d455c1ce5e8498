/*
 * Makes each option object pass a change on to its port. A setter stores the value and calls apply
 * only when the value differs. apply asks the owning port to re-send the matching group (timeouts,
 * line settings or buffer sizes); an object with no port only stores. An exception from the port
 * reaches the caller after the new value is already stored.
 */
#include "core/serial/serialoptions.h"

#include "core/serial/serialport.h"

namespace serialport {

void TSerialTimeouts::set(int32_t& field, int32_t value) {
    if (field == value) return;
    field = value;
    apply();
}

void TSerialTimeouts::apply() {
    if (FComPort) FComPort->ApplyTimeouts();
}

void TSerialTimeouts::Assign(const TSerialTimeouts& Source) {
    FReadInterval = Source.FReadInterval;
    FReadTotalMultiplier = Source.FReadTotalMultiplier;
    FReadTotalConstant = Source.FReadTotalConstant;
    FWriteTotalMultiplier = Source.FWriteTotalMultiplier;
    FWriteTotalConstant = Source.FWriteTotalConstant;
    apply();
}

void TSerialFlowControl::apply() {
    if (FComPort) FComPort->ApplyLineSettings();
}

void TSerialFlowControl::Assign(const TSerialFlowControl& Source) {
    FOutCTSFlow = Source.FOutCTSFlow;
    FOutDSRFlow = Source.FOutDSRFlow;
    FControlDTR = Source.FControlDTR;
    FControlRTS = Source.FControlRTS;
    FXonXoffOut = Source.FXonXoffOut;
    FXonXoffIn = Source.FXonXoffIn;
    FDSRSensitivity = Source.FDSRSensitivity;
    FTxContinueOnXoff = Source.FTxContinueOnXoff;
    FXonChar = Source.FXonChar;
    FXoffChar = Source.FXoffChar;
    apply();
}

TFlowControl TSerialFlowControl::FlowControl() const {
    const bool xonXoff = FXonXoffIn || FXonXoffOut;
    // Only the RTS mode, CTS flow and the Xon/Xoff flags decide the mode; DTR and DSR settings are
    // ignored. RTS handshake with CTS flow and no Xon/Xoff gives hardware; any mix that matches
    // none of the three patterns gives custom.
    if (FControlRTS == rtsHandshake && FOutCTSFlow && !xonXoff) return fcHardware;
    if (FControlRTS == rtsDisable && !FOutCTSFlow && FXonXoffIn && FXonXoffOut) return fcSoftware;
    if (FControlRTS == rtsDisable && !FOutCTSFlow && !xonXoff) return fcNone;
    return fcCustom;
}

void TSerialFlowControl::SetFlowControl(TFlowControl Value) {
    // fcCustom keeps every field as it is, yet still re-applies.
    if (Value != fcCustom) {
        FControlRTS = rtsDisable;
        FOutCTSFlow = FXonXoffIn = FXonXoffOut = false;
    }
    if (Value == fcHardware) {
        FControlRTS = rtsHandshake;
        FOutCTSFlow = true;
    } else if (Value == fcSoftware) {
        FXonXoffIn = FXonXoffOut = true;
    }
    apply();
}

void TSerialParity::apply() {
    if (FComPort) FComPort->ApplyLineSettings();
}

void TSerialParity::Assign(const TSerialParity& Source) {
    FBits = Source.FBits;
    FCheck = Source.FCheck;
    FReplace = Source.FReplace;
    FReplaceChar = Source.FReplaceChar;
    apply();
}

void TSerialBuffer::set(int& field, int value) {
    // Rounds towards zero to an even number: 1025 becomes 1024, and -3 becomes -2.
    value -= value % 2;
    if (field == value) return;
    field = value;
    apply();
}

void TSerialBuffer::apply() {
    if (FComPort) FComPort->ApplyBufferSizes();
}

void TSerialBuffer::Assign(const TSerialBuffer& Source) {
    FInputSize = Source.FInputSize;
    FOutputSize = Source.FOutputSize;
    apply();
}

}  // namespace serialport
