/*
 * Creates a new empty dBase table file without replacing one: buildEmptyTable supplies the bytes,
 * which are written and synced to a temporary file beside the target and then hard-linked to the
 * final name, or renamed where links are not supported. A name that exists exactly or differs only
 * in case is refused before writing.
 */
#include "platform/dbase/database.h"
#include "platform/dbase/dbfformat.h"
#include "platform/dbase/tablefolder.h"
#include "platform/files/syserror.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace dbase {

namespace {

EDatabaseError cannotCreate(const QString& path, const QString& why) {
    return EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht angelegt werden: %2").arg(path, why));
}

void writeAllTo(int fd, const QByteArray& bytes, const QString& path) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t r = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (r < 0 && errno == EINTR) continue;
        // EINTR is retried, and a short write continues from done.
        if (r < 0) throw cannotCreate(path, files::systemErrorText(errno));
        done += r;
    }
    // Synced before linking, so the final name only ever refers to data already written to disk.
    if (::fsync(fd) != 0) throw cannotCreate(path, files::systemErrorText(errno));
}

}  // namespace

void createTable(const QString& path, const std::vector<FieldDef>& fields) {
    const QByteArray bytes = buildEmptyTable(fields);
    QFileInfo info(path);
    if (info.exists()) throw cannotCreate(path, QStringLiteral("die Datei existiert bereits."));
    if (!findTableFile(info.absolutePath(), info.fileName()).isEmpty())
        throw cannotCreate(path, QStringLiteral("eine Tabelle dieses Namens (andere Schreibweise) existiert bereits."));
    // Written under a temporary name and linked into place, so that the table
    // appears complete or not at all, and an existing one is never replaced.
    const QByteArray target = QFile::encodeName(path);
    // For /data/fahrer.dbf the bytes go to /data/fahrer.dbf.qbnew; a file left under that name is
    // unlinked first so that O_EXCL does not refuse it.
    const QByteArray temp = target + ".qbnew";
    ::unlink(temp.constData());
    int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw cannotCreate(path, files::systemErrorText(errno));
    try {
        writeAllTo(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.constData());
        throw;
    }
    ::close(fd);
    // link fails with EEXIST when the target appeared meanwhile, whereas rename would overwrite
    // it.
    int rc = ::link(temp.constData(), target.constData());
    // errno is saved at once because the unlink below may change it.
    int err = errno;
    // rename is tried only for errors meaning the file system has no hard links, and only while
    // the target is still absent.
    if (rc != 0 && (err == EPERM || err == EOPNOTSUPP || err == ENOSYS) && !QFileInfo::exists(path)) {
        // A folder without hard links (a Windows share): rename is the next best.
        rc = ::rename(temp.constData(), target.constData());
        err = errno;
    }
    ::unlink(temp.constData());
    if (rc != 0)
        throw cannotCreate(
            path, err == EEXIST ? QStringLiteral("die Datei existiert bereits.") : files::systemErrorText(err));
}

}  // namespace dbase
