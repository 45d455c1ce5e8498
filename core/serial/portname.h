#pragma once
#include <QString>
#include <stdexcept>

namespace serialport {

// The number parser's failure for a port name without a number.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const QString& text);
    QString message() const;
};

// "com3" -> "COM3", "7" -> "COM7"; numbers outside 1..16 become COM1.
// Throws EConvertError when the rest after "COM" is no whole number.
QString NormalizePortName(const QString& name);

}  // namespace serialport
