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

void appendStamp(QByteArray& out, const Stamp& stamp) {
    cp1252::appendEncoded(stamp.date, out);
    out += ' ';
    cp1252::appendEncoded(stamp.time, out);
}

// A line as the log keeps it: the date and time before it in the dated
// logs, CR LF after it.
void appendLineBytes(QByteArray& out, const Stamp* dated, QStringView text) {
    if (dated) {
        appendStamp(out, *dated);
        out += ' ';
    }
    cp1252::appendEncoded(text, out);
    out += "\r\n";
}

// The line a new file begins with: dated for the dated logs.
void appendHeaderBytes(QByteArray& out, const Stamp* dated) {
    if (dated) appendStamp(out, *dated);
    out += " Datei angelegt\r\n";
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

// One of the four logs: its path, kept while the base folder stays the
// same, and its file.
class Log {
  public:
    Log(const char* folder, const char* name) : folder_(folder), name_(name) {}
    const QString& path() {
        if (path_.isEmpty() || base_ != pub_basisordner) {
            base_ = pub_basisordner;
            path_ = logFolder(folder_) + '/' + QLatin1String(name_);
        }
        return path_;
    }
    OpenLog file;

  private:
    const char* folder_;
    const char* name_;
    QString base_;
    QString path_;
};

enum class Kind { protocol, timeProtocol, clockProtocol, timeStrip };

Log& log(Kind kind) {
    static Log logs[] = {Log("Fehlerprotokoll", "proto.txt"), Log("Fehlerprotokoll", "zeitproto.txt"),
                         Log("Fehlerprotokoll", "uhrproto.txt"), Log("zeitprotokoll", "zeitstreifen.txt")};
    return logs[static_cast<int>(kind)];
}

void appendLine(Log& log, const Stamp* dated, QStringView line) {
    try {
        const QString& path = log.path();
        const bool isNew = log.file.isNew(path);
        QByteArray bytes;
        bytes.reserve(2 * (line.size() + 48));
        if (isNew) appendHeaderBytes(bytes, dated);
        appendLineBytes(bytes, dated, line);
        log.file.write(bytes);
    } catch (const LogWriteError&) {
        if (!HeldFailures::hold(std::current_exception())) throw;
    }
}

HeldFailures* innermostHolder = nullptr;

void appendDated(Log& log, QStringView text, const Stamp& stamp = nowStamp()) { appendLine(log, &stamp, text); }

}  // namespace

QString protocolLogPath() { return log(Kind::protocol).path(); }
QString timeProtocolLogPath() { return log(Kind::timeProtocol).path(); }
QString clockProtocolLogPath() { return log(Kind::clockProtocol).path(); }
QString timeStripLogPath() { return log(Kind::timeStrip).path(); }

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
    logs::appendDated(logs::log(logs::Kind::protocol), pub_fehlertext, stamp);
}

void schreibeZeitprotokoll(const QString& text) { logs::appendDated(logs::log(logs::Kind::timeProtocol), text); }

void schreibeUhrprotokoll(const QString& text) {
    logs::appendLine(logs::log(logs::Kind::clockProtocol), nullptr, text);
}

void schreibeZeitstreifen(const QString& text) { logs::appendDated(logs::log(logs::Kind::timeStrip), text); }
