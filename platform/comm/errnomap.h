#pragma once
#include <QString>

namespace comm {

// The Windows error code that a Linux errno corresponds to, as the
// component's messages show it: a missing device 2, no permission or busy 5.
int winCodeFromErrno(int err);

// The operator's hint for a device that cannot be opened (German), naming
// the device's group for a missing permission; empty when there is none.
QString openFailureHint(int err, const QString& devicePath);

}  // namespace comm
