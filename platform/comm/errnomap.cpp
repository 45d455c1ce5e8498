/*
 * Turns errno values from opening and driving a serial device into the ERROR_* codes the component
 * reports, and into German hint texts that name the port, the device and the cause.
 * winCodeFromErrno and openFailureHint sort the same errnos into the same groups, so a hint agrees
 * with its code.
 */
#include "platform/comm/errnomap.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/comm/commtypes.h"
#include "platform/files/syserror.h"

namespace comm {

// EWOULDBLOCK is what a non-blocking flock gives when another process holds the lock, so it counts
// as busy, like EBUSY. ENOTTY and EIO report like a missing device. Any unlisted errno becomes
// ERROR_GEN_FAILURE.
int winCodeFromErrno(int err) {
    switch (err) {
        case 0: return ERROR_SUCCESS;
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case EIO:
        case ENOTTY: return ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EBUSY:
        case EWOULDBLOCK: return ERROR_ACCESS_DENIED;
        case EBADF: return ERROR_INVALID_HANDLE;
        case EINVAL: return ERROR_INVALID_PARAMETER;
        default: return ERROR_GEN_FAILURE;
    }
}

namespace {

// Finds the group that owns the device node, for the permission hint. A failed stat, an unknown
// gid or gid 0 all fall back to "dialout", so the hint never names the root group.
QString deviceGroup(const QString& devicePath) {
    struct stat st {};
    if (::stat(devicePath.toLocal8Bit().constData(), &st) == 0) {
        if (const group* g = ::getgrgid(st.st_gid); g && st.st_gid != 0) return QString::fromLocal8Bit(g->gr_name);
    }
    return QStringLiteral("dialout");
}

}  // namespace

QString openFailureHint(int err, const QString& portName, const QString& devicePath) {
    QString cause;
    switch (err) {
        case ENOENT:
        case ENODEV:
        case ENXIO: cause = QStringLiteral("%1 nicht vorhanden (Gerät angeschlossen?)").arg(devicePath); break;
        case EACCES:
        case EPERM:
            cause = QStringLiteral(
                        "keine Berechtigung: Benutzer in die Gruppe %1 aufnehmen "
                        "(sudo adduser $USER %1, danach neu anmelden)")
                        .arg(deviceGroup(devicePath));
            break;
        case EBUSY:
        case EWOULDBLOCK: cause = QStringLiteral("wird bereits von einem anderen Programm benutzt"); break;
        case ENOTTY: cause = QStringLiteral("%1 ist keine serielle Schnittstelle").arg(devicePath); break;
        case EIO: cause = QStringLiteral("Ein-/Ausgabefehler (Gerät abgezogen?)"); break;
        // Any other errno shows the system's own error text.
        default: cause = files::systemErrorText(err); break;
    }
    // For example, EBUSY on COM2 at /dev/ttyS1 gives "COM2 (/dev/ttyS1): " followed by the busy
    // text.
    return QStringLiteral("%1 (%2): %3").arg(portName, devicePath, cause);
}

// Only builds the exception. The constructors throw it when eventfd fails.
std::runtime_error wakeSignalError(int err) {
    return std::runtime_error(QStringLiteral("Das Wecksignal der Schnittstelle kann nicht angelegt werden: %1")
                                  .arg(files::systemErrorText(err))
                                  .toStdString());
}

QString unknownPortHint(const QString& portName) {
    return QStringLiteral("%1: keinem Gerät zugeordnet (COM1 bis COM16 oder in ports.ini)").arg(portName);
}

}  // namespace comm
