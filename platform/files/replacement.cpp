/*
 * Writes a file as a whole. The constructor creates target plus suffix exclusively and locks it.
 * write appends through a loop that handles partial writes. commit syncs, closes, renames the new
 * file over the target and syncs the folder. Every failure goes through fail as a WriteError, and
 * the destructor deletes the new file unless commit got past the rename.
 */
#include "platform/files/replacement.h"

#include "platform/files/syserror.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace files {

namespace {

QString writeErrorText(const QString& path, int error, bool previousKept) {
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (%2)%3")
        .arg(path, systemErrorText(error),
             previousKept ? QStringLiteral(", die vorige Fassung bleibt erhalten.") : QStringLiteral("."));
}

void syncFolderOf(const QString& path) {
    const int dir =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

WriteError::WriteError(const QString& path, int error, bool previousKept)
    : std::runtime_error(writeErrorText(path, error, previousKept).toStdString()), path_(path), error_(error) {}

ReplacementFile::ReplacementFile(const QString& target, mode_t mode)
    : target_(target), name_(QFile::encodeName(target + QLatin1String(replacementSuffix))) {
    struct stat st {};
    // This is checked before anything is written, so the error text can say whether a previous
    // version remains.
    targetExisted_ = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    ::unlink(name_.constData());  // cut short by an earlier write of the same file
    // After the unlink, O_EXCL ensures a freshly created file with the given mode, never a reused
    // one.
    fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ < 0) fail(errno);
    // Marks the file as being written, so that a clean-up of leftovers
    // passes it by.
    ::flock(fd_, LOCK_EX | LOCK_NB);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(name_.constData());
}

void ReplacementFile::fail(int error) const { throw WriteError(target_, error, targetExisted_); }

void ReplacementFile::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        // A write of zero bytes counts as a full disk, so the loop cannot spin forever.
        if (n == 0) fail(ENOSPC);
        done += n;
    }
}

void ReplacementFile::commit() {
    if (::fsync(fd_) != 0) fail(errno);
    const int closed = ::close(fd_);
    // This is cleared before the result is checked, so the destructor never closes the descriptor
    // a second time.
    fd_ = -1;
    if (closed != 0) fail(errno);
    if (::rename(name_.constData(), QFile::encodeName(target_).constData()) != 0) fail(errno);
    committed_ = true;
    // Syncing the folder makes the rename itself durable. Its result is not checked, because the
    // target is already replaced.
    syncFolderOf(target_);
}

int longestFileName(const QString& folder) {
    QString existing = folder.isEmpty() ? QDir::currentPath() : QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(existing).isDir() && !QDir(existing).isRoot()) existing = QFileInfo(existing).absolutePath();
    long longest = ::pathconf(QFile::encodeName(existing).constData(), _PC_NAME_MAX);
    if (longest <= 0) longest = 255;
    // Example: pathconf gives 255, less the five-byte suffix, so 250. A failing pathconf (-1 or 0)
    // also falls back to 255.
    return int(longest) - int(std::strlen(replacementSuffix));
}

}  // namespace files
