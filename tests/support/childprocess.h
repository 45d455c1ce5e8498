#pragma once
// Tests that change what a whole process may do (a file-size limit, a
// read-only folder) run their body in a child process of their own, so that
// the test program itself keeps its limits and its view of the folders.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

namespace testenv {

// Runs body in a forked child and returns the text it returned: what the
// child found, for the test to check. A child that throws or dies says so
// in the text.
inline QString inChildProcess(const std::function<QString()>& body) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return QStringLiteral("no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFd[0]);
        QByteArray found;
        try {
            found = body().toUtf8();
        } catch (const std::exception& e) {
            found = QByteArray("child threw: ") + e.what();
        }
        for (qsizetype done = 0; done < found.size();) {
            const ssize_t n = ::write(pipeFd[1], found.constData() + done, size_t(found.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) text += "\nchild killed by signal " + QByteArray::number(WTERMSIG(status));
    return QString::fromUtf8(text);
}

// In a child process: no file of this process grows past `bytes` any more;
// a write beyond fails with EFBIG, as a write to a full disk fails with
// ENOSPC.
inline void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

namespace detail {
inline bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}
}  // namespace detail

// In a child process: from here on the folder is read-only for this
// process, also for root (a read-only bind mount in a user and mount
// namespace of the process's own). Empty when done, else why it could not
// be done (a system without user namespaces).
inline QString makeFolderReadOnly(const QString& folder) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return QStringLiteral("no user namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
    detail::writeProcFile("/proc/self/setgroups", "deny");
    if (!detail::writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
        !detail::writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
        return QStringLiteral("no id map: ") + QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return QStringLiteral("no read-only mount: ") + QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// Undoes makeFolderReadOnly, so that the child can clean up what it made.
inline void makeFolderWritableAgain(const QString& folder) {
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

}  // namespace testenv
