/*
 * Deletes leftover replacement files (names ending in replacementSuffix) in a folder, and
 * optionally in its subfolders, and returns their paths. A leftover is told apart from a write
 * still running by the exclusive lock that ReplacementFile's constructor takes.
 */
#include "platform/files/leftovers.h"

#include "platform/files/replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>

namespace files {

namespace {

// Removes the file when it is a plain file that no write holds.
bool removeUnlessInUse(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes a symlink fail to open, and O_NONBLOCK keeps a FIFO from blocking here;
    // S_ISREG then rejects anything but a plain file. With LOCK_NB, flock fails at once while a
    // writer holds its lock, so that file stays.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

QStringList removeLeftovers(const QString& folder, Subfolders subfolders) {
    QStringList removed;
    QDirIterator it(folder, {QLatin1Char('*') + QLatin1String(replacementSuffix)},
                    QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    subfolders == Subfolders::Yes ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        if (removeUnlessInUse(path)) removed << path;
    }
    return removed;
}

}  // namespace files
