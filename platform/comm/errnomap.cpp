#include "platform/comm/errnomap.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/comm/commtypes.h"

namespace comm {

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

QString deviceGroup(const QString& devicePath) {
    struct stat st {};
    if (::stat(devicePath.toLocal8Bit().constData(), &st) == 0) {
        if (const group* g = ::getgrgid(st.st_gid); g && st.st_gid != 0) return QString::fromLocal8Bit(g->gr_name);
    }
    return QStringLiteral("dialout");
}

}  // namespace

QString openFailureHint(int err, const QString& devicePath) {
    if (err == EACCES || err == EPERM) {
        const QString group = deviceGroup(devicePath);
        return QStringLiteral("Keine Berechtigung für %1: Der Benutzer muss Mitglied der Gruppe „%2“ sein "
                              "(sudo adduser $USER %2, danach neu anmelden).")
            .arg(devicePath, group);
    }
    if (err == EBUSY || err == EWOULDBLOCK)
        return QStringLiteral("%1 wird bereits von einem anderen Programm benutzt.").arg(devicePath);
    return {};
}

}  // namespace comm
