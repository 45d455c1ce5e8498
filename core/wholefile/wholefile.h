#pragma once
// Writing a file as a whole: the bytes go to a new file beside the target,
// are synced to the disk and only then renamed over the target. A write
// that fails (a full disk, a read-only folder) leaves the previous file
// as it was and no temporary file behind.

#include "platform/files/replacement.h"

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace wholefile {

// A file that could not be written; what() is German and names the file
// and the cause.
using WriteError = files::WriteError;

// Replaces path by the bytes. The new file gets `mode` (less the umask),
// whatever the file it replaces had: a file holding a password is written
// 0600 however it was created before.
void writeWhole(const QString& path, const QByteArray& bytes, mode_t mode = 0666);

}  // namespace wholefile
