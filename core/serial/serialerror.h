#pragma once
#include <QString>
#include <array>
#include <stdexcept>

namespace serialport {

// Index 0 is empty; the component raises 1, 3, 4, 5, 7, 8, 9, 10, 11 and 14.
extern const std::array<const char*, 20> SerialErrorMessages;

// A failure of the serial port: Code indexes SerialErrorMessages, WinCode is
// the error code (ERROR_*) of the failed call (-1 when there is none).
class ESerialPort : public std::runtime_error {
  public:
    explicit ESerialPort(int code, int winCode = -1, const QString& operatorHint = {});
    QString message() const;

    int WinCode;
    int Code;
};

// The table text, followed by " (win error code: n)" when winCode is not -1.
QString serialErrorText(int code, int winCode);

}  // namespace serialport
