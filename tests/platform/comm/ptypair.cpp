/*
 * Gives tests a pseudo-terminal and a way to map COM names to devices. The constructor opens a
 * master, unlocks its slave and records the slave path. mapPortTo writes ports.ini in the settings
 * folder, so a COM name resolves to that slave or to any given path.
 */
#include "tests/platform/comm/ptypair.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/comm/portmap.h"
#include "platform/shell/paths.h"

namespace testpty {

// O_NOCTTY keeps the master from becoming the process's controlling terminal. grantpt and unlockpt
// must succeed before the slave can be opened.
PtyPair::PtyPair() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
}

PtyPair::~PtyPair() { closeMaster(); }

void PtyPair::mapPort(const QString& comName) const { mapPortTo(comName, slavePath_); }

void mapPortTo(const QString& comName, const QString& devicePath) {
    QDir().mkpath(shell::configDir());
    QFile file(comm::portMapFile());
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("ports.ini not writable");
    // WriteOnly truncates the file, so each call replaces the previous mapping; only one COM name
    // is mapped at a time.
    file.write(QStringLiteral("[ports]\n%1=%2\n").arg(comName, devicePath).toUtf8());
}

void PtyPair::write(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // The loop covers partial writes, going on from where the last write stopped.
        const ssize_t n = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (n < 0) throw std::runtime_error("pty write failed");
        done += n;
    }
}

void PtyPair::writePaced(const QByteArray& bytes, std::chrono::microseconds perByte) const {
    auto next = std::chrono::steady_clock::now();
    for (char c : bytes) {
        // Sleeping until an absolute time keeps write delays from adding up over the line.
        std::this_thread::sleep_until(next);
        write(QByteArray(1, c));
        next += perByte;
    }
}

void PtyPair::closeMaster() {
    if (master_ >= 0) ::close(master_);
    // Setting master_ to -1 makes a later call, such as the destructor after a test's hang-up, do
    // nothing.
    master_ = -1;
}

// Ten bits per character: for example, 10,000,000 / 9600 gives 1041 µs after integer division.
std::chrono::microseconds characterTime(int baud) { return std::chrono::microseconds(10'000'000 / baud); }

}  // namespace testpty
