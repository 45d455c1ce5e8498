/*
 * Builds the text of a serial-port failure. The text is the table message indexed by the error
 * code, then the platform error code when there is one, then an operator hint on a new line.
 * ESerialPort keeps this text as its what() string and returns it again as a QString.
 */
#include "core/serial/serialerror.h"

namespace serialport {

const std::array<const char*, 20> SerialErrorMessages = {
    "",
    "Unable to open com port",
    "WriteFile function failed",
    "ReadFile function failed",
    "Invalid Async parameter",
    "PurgeComm function failed",
    "Unable to get async status",
    "SetCommState function failed",
    "SetCommTimeouts failed",
    "SetupComm function failed",
    "ClearCommError function failed",
    "GetCommModemStatus function failed",
    "EscapeCommFunction function failed",
    "TransmitCommChar function failed",
    "Cannot set SyncMethod while connected",
    "EnumPorts function failed",
    "Failed to store settings",
    "Failed to load settings",
    "Terminal link (un)registration failed",
    "Cannot change led state if ComPort is selected",
};

QString serialErrorText(int code, int winCode) {
    // A code outside the table gives empty text. Code 7 with win code 5 gives "SetCommState
    // function failed (win error code: 5)".
    const bool known = code >= 0 && code < int(SerialErrorMessages.size());
    QString text = QString::fromLatin1(known ? SerialErrorMessages[code] : "");
    if (winCode != -1) text += QStringLiteral(" (win error code: %1)").arg(winCode);
    return text;
}

namespace {

std::string fullMessage(int code, int winCode, const QString& hint) {
    QString text = serialErrorText(code, winCode);
    // A non-empty hint goes on its own line below the table text.
    if (!hint.isEmpty()) text += u'\n' + hint;
    return text.toStdString();
}

}  // namespace

ESerialPort::ESerialPort(int code, int winCode, const QString& operatorHint)
    : std::runtime_error(fullMessage(code, winCode, operatorHint)), WinCode(winCode), Code(code) {}

QString ESerialPort::message() const { return QString::fromStdString(what()); }

}  // namespace serialport
