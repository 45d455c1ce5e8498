#pragma once
#include <QString>

#include "core/serial/serialtypes.h"

// The texts the stored settings are written as and read from. Names are
// read without regard to case; a text that names nothing reads as the
// stated fallback.
namespace serialport {

QString boolToText(bool value);        // "Yes" / "No"
bool textToBool(const QString& text);  // only "YES" (any case) is true
QString charToText(char value);        // below 33 as "#" and the code
char textToChar(const QString& text);
QString baudRateToText(TBaudRate value);        // "9600", "Custom"
TBaudRate textToBaudRate(const QString& text);  // fallback br9600
QString stopBitsToText(TStopBits value);        // "1", "1.5", "2"
TStopBits textToStopBits(const QString& text);
QString dataBitsToText(TDataBits value);  // "5" .. "8"
TDataBits textToDataBits(const QString& text);
QString parityToText(TParityBits value);  // "None", "Odd", "Even", "Mark", "Space"
TParityBits textToParity(const QString& text);
QString flowControlToText(TFlowControl value);        // "Hardware", "Software", "None", "Custom"
TFlowControl textToFlowControl(const QString& text);  // fallback fcCustom
QString dtrControlToText(TDTRFlowControl value);      // "Disable", "Enable", "Handshake"
TDTRFlowControl textToDtrControl(const QString& text);
QString rtsControlToText(TRTSFlowControl value);  // and "Toggle"
TRTSFlowControl textToRtsControl(const QString& text);

}  // namespace serialport
