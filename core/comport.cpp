// The serial port's name and state as the settings file keeps them.
#include "core/quirl04.h"

QString TForm1::comPortName() const { return portName_; }

void TForm1::setComPortName(const QString& name) { portName_ = name; }

bool TForm1::comPortConnected() const { return false; }
