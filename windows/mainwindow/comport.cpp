// The serial port's name and state as the settings file keeps them.
#include "windows/mainwindow/mainwindow.h"

#include "core/serial/serialport.h"

QString TForm1::comPortName() const { return ComPort1->Port(); }

void TForm1::setComPortName(const QString& name) { ComPort1->SetPort(name); }

bool TForm1::comPortConnected() const { return ComPort1->Connected(); }
