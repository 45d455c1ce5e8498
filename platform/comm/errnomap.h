#pragma once
#include <QString>
#include <stdexcept>

namespace comm {

// The error code (ERROR_*) that an errno corresponds to, as the
// component's messages show it: a missing device 2, no permission or busy 5.
int winCodeFromErrno(int err);

// Why a device cannot be opened, in German, as the second line under the
// port's own message: the COM name, the Linux device and the cause
// ("COM2 (/dev/ttyS1): /dev/ttyS1 nicht vorhanden"); for a missing
// permission it names the device's group to join.
QString openFailureHint(int err, const QString& portName, const QString& devicePath);

// The same for a port name that no device belongs to.
QString unknownPortHint(const QString& portName);

// The error of a wake-up signal (eventfd) that a port could not create.
std::runtime_error wakeSignalError(int err);

}  // namespace comm
