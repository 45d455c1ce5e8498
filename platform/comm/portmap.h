#pragma once
#include <QString>
#include <map>

// COM1..COM16 stay the port names everywhere in the program and its
// settings; only opening a device turns them into Linux device paths.
namespace comm {

// The number of "COMn" (also written "\\.\COMn", any case); 0 when the
// name is not of that form.
int comPortNumber(const QString& name);

// COM1-4 -> /dev/ttyS0-3, COM5-12 -> /dev/ttyUSB0-7, COM13-16 -> /dev/ttyACM0-3.
QString defaultDevicePath(int comNumber);

// The [ports] section of a ports.ini text: "COM5=/dev/ttyUSB0" lines, names
// matched without regard to case, values trimmed.
std::map<int, QString> parsePortMap(const QString& iniText);

// The ports.ini file in the settings folder.
QString portMapFile();

// Device path for a port name, from ports.ini where it names the port,
// else the default; empty for a name that is no COM port.
QString devicePathForPort(const QString& name);

}  // namespace comm
