#include "core/logs/logs.h"

#include "platform/files/syserror.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/protocolsink.h"
#include "platform/text/cp1252.h"

QString pub_fehlertext;

namespace logs {

namespace {

// An empty base folder puts the logs below the file-system root, as an
// empty common-files folder put them below the root of the drive.
QString logFolder(const char* sub) { return pub_basisordner + QStringLiteral("/quirlbahn/") + QLatin1String(sub); }

[[noreturn]] void failWriting(const QString& path, const QString& reason) {
    throw LogWriteError(
        QStringLiteral("Protokolldatei %1 kann nicht geschrieben werden: %2").arg(path, reason).toStdString());
}

QString datedLine(const Stamp& stamp, const QString& text) { return stamp.date + ' ' + stamp.time + ' ' + text; }

// The line a new file begins with: dated for the dated logs.
QString headerLine(const Stamp* dated) {
    const QString created = QStringLiteral(" Datei angelegt");
    return dated ? dated->date + ' ' + dated->time + created : created;
}

// A log file kept open between lines: a device line writes four of them
// while the driver waits for his time. Every line goes to the file with its
// own write, so nothing is lost when the program dies.
class OpenLog {
  public:
    ~OpenLog() { close(); }
    // Opens the file unless this one is open already and still the file at
    // `path` (the operator may have moved or deleted it meanwhile).
    bool isNew(const QString& path) {
        struct stat st {};
        if (fd_ >= 0 && path == path_ && ::stat(native_.constData(), &st) == 0 && st.st_dev == dev_ &&
            st.st_ino == ino_)
            return false;
        close();
        const QByteArray native = QFile::encodeName(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            failWriting(path, QStringLiteral("Ordner kann nicht angelegt werden"));
        const bool existed = ::stat(native.constData(), &st) == 0;
        fd_ = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) failWriting(path, files::systemErrorText(errno));
        path_ = path;
        native_ = native;
        dev_ = st.st_dev;
        ino_ = st.st_ino;
        return !existed;
    }
    void write(const QByteArray& bytes) {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const QString reason = files::systemErrorText(n < 0 ? errno : ENOSPC);
                close();
                failWriting(path_, reason);
            }
            done += n;
        }
    }

  private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    QString path_;
    QByteArray native_;
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

OpenLog& openLog(const QString& path) {
    static std::map<QString, OpenLog> logs;
    return logs[path];
}

void appendLine(const QString& path, const Stamp* dated, const QString& line) {
    try {
        OpenLog& log = openLog(path);
        const bool isNew = log.isNew(path);
        const QString text =
            (isNew ? headerLine(dated) + QStringLiteral("\r\n") : QString()) + line + QStringLiteral("\r\n");
        log.write(cp1252::encode(text));
    } catch (const LogWriteError&) {
        if (!HeldFailures::hold(std::current_exception())) throw;
    }
}

HeldFailures* innermostHolder = nullptr;

void appendDated(const QString& path, const QString& text, const Stamp& stamp = nowStamp()) {
    appendLine(path, &stamp, datedLine(stamp, text));
}

}  // namespace

QString protocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/proto.txt"); }
QString timeProtocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/zeitproto.txt"); }
QString clockProtocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/uhrproto.txt"); }
QString timeStripLogPath() { return logFolder("zeitprotokoll") + QStringLiteral("/zeitstreifen.txt"); }

HeldFailures::HeldFailures() : outer_(innermostHolder) { innermostHolder = this; }

HeldFailures::~HeldFailures() { innermostHolder = outer_; }

void HeldFailures::raise() {
    if (std::exception_ptr failure = std::exchange(first_, nullptr)) std::rethrow_exception(failure);
}

bool HeldFailures::hold(std::exception_ptr failure) {
    if (!innermostHolder) return false;
    if (!innermostHolder->first_) innermostHolder->first_ = std::move(failure);
    return true;
}

void logError(const QString& text) {
    pub_fehlertext = text;
    schreibeProtokoll();
}

}  // namespace logs

void schreibeProtokoll() {
    const logs::Stamp stamp = logs::nowStamp();
    logs::addProtocolLine(stamp.time + QStringLiteral("  -  ") + pub_fehlertext);
    logs::appendDated(logs::protocolLogPath(), pub_fehlertext, stamp);
}

void schreibeZeitprotokoll(const QString& text) { logs::appendDated(logs::timeProtocolLogPath(), text); }

void schreibeUhrprotokoll(const QString& text) { logs::appendLine(logs::clockProtocolLogPath(), nullptr, text); }

void schreibeZeitstreifen(const QString& text) { logs::appendDated(logs::timeStripLogPath(), text); }
