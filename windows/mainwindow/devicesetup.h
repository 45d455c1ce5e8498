#pragma once
// Rules of the timing device set-up that need no window.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace devicesetup {

// The names the port search tries, in order: COM1 to COM16, the ports the
// serial port can tell apart (it turns every higher number into COM1, so
// probing them would list COM1 again under other names).
QStringList probedPortNames();

// The port name to apply from the dialog's field. A number the serial port
// cannot tell apart from COM1 is refused with a German message
// (std::invalid_argument) instead of silently opening COM1; a text without
// a number is left to the port's own number parser.
QString portNameToApply(const QString& text);

// A line of the port dialog's list: the COM name with the Linux device
// beside it ("COM5  /dev/ttyUSB0"), marked "(kein Zugriff)" for a port that
// is there but that the operator may not open (no permission, or in use).
QString portListLine(const QString& comName, bool mayOpen);
// The COM name a line of that list begins with.
QString portOfListLine(const QString& line);

// The display link's TCP port on this PC: 23 unless a test moves it.
quint16 displayLinkPort();
void setDisplayLinkPort(quint16 port);

}  // namespace devicesetup
