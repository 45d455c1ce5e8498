/*
 * Replaces a file in one step: the bytes go to a temporary file beside the target, are flushed to
 * the disk, and are then renamed over the target, so a reader sees either the old content or the
 * new. Every failure throws WriteError with a German cause taken from errno, and the temporary
 * file is removed on the way out.
 */
#include "core/wholefile/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace wholefile {

QString writeErrorCause(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return QStringLiteral("Datenträger voll");
        case EACCES:
        case EPERM: return QStringLiteral("keine Schreibberechtigung");
        case EROFS: return QStringLiteral("Datenträger schreibgeschützt");
        case ENOENT: return QStringLiteral("Ordner nicht vorhanden");
        case EISDIR: return QStringLiteral("an seiner Stelle steht ein Ordner");
        case EIO: return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {

[[noreturn]] void fail(const QString& path, int error) {
    throw WriteError(
        QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2), die vorige Fassung bleibt erhalten.")
            .arg(path, writeErrorCause(error)));
}

// The descriptor of the new file; closed and the file removed unless it
// was renamed over the target.
class TemporaryFile {
  public:
    TemporaryFile(const QString& path, mode_t mode) : name_(QFile::encodeName(path + QStringLiteral(".neu~"))) {
        ::unlink(name_.constData());
        fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const QByteArray& name() const { return name_; }
    int close() {
        const int result = ::close(fd_);
        // Resetting to -1 keeps the destructor from closing the descriptor a second time.
        fd_ = -1;
        return result;
    }
    void markRenamed() { renamed_ = true; }

  private:
    QByteArray name_;
    int fd_ = -1;
    bool renamed_ = false;
};

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A short write continues from where it stopped, and an interrupted call is retried; a
        // write of zero bytes is reported as a full disk.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

void syncFolder(const QString& path) {
    const int dir =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder makes the rename itself durable; a folder that cannot be opened is
    // skipped without an error.
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

WriteError::WriteError(const QString& message) : std::runtime_error(message.toStdString()) {}

void writeWhole(const QString& path, const QByteArray& bytes, mode_t mode) {
    TemporaryFile file(path, mode);
    if (file.fd() < 0) fail(path, errno);
    if (!writeAll(file.fd(), bytes) || ::fsync(file.fd()) != 0) fail(path, errno);
    // The result of close is checked too, because a write error may first show up there.
    if (file.close() != 0) fail(path, errno);
    if (::rename(file.name().constData(), QFile::encodeName(path).constData()) != 0) fail(path, errno);
    file.markRenamed();
    syncFolder(path);
}

}  // namespace wholefile
