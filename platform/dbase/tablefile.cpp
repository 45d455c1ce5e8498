#include "platform/dbase/tablefile.h"

#include "platform/dbase/fieldcodec.h"
#include "platform/files/syserror.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace dbase {

namespace testing {
std::function<void()> afterRecordAppended;
}

namespace {

// Lock bytes far past any data, so that locking never gets in the way of
// reading and writing the records themselves.
constexpr off_t kInUseByte = 0x7FFFFFFE;
constexpr off_t kAppendByte = 0x7FFFFFFD;

bool ofdLock(int fd, short type, off_t at, bool wait) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    while (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The cause of a failed call in the operator's words.
QString sysText() {
    if (errno == EBADF) return QStringLiteral("Die Datei ist schreibgeschützt");  // opened for reading only
    return files::systemErrorText(errno);
}

// How long an append waits for another program's append to end: long
// enough for any append, short enough that a program that hangs in the
// middle of one does not freeze the window.
constexpr auto kAppendWait = std::chrono::milliseconds(1500);
constexpr auto kAppendRetry = std::chrono::milliseconds(10);

// Holds the append lock for one append.
class AppendGuard {
  public:
    explicit AppendGuard(int fd) : fd_(fd) {
        const auto deadline = std::chrono::steady_clock::now() + kAppendWait;
        while (!ofdLock(fd_, F_WRLCK, kAppendByte, false)) {
            // Any other failure is the system refusing locks: errno says why.
            heldElsewhere_ = errno == EAGAIN || errno == EACCES;
            if (!heldElsewhere_ || std::chrono::steady_clock::now() >= deadline) return;
            std::this_thread::sleep_for(kAppendRetry);
        }
        ok_ = true;
    }
    ~AppendGuard() {
        if (ok_) ofdLock(fd_, F_UNLCK, kAppendByte, false);
    }
    bool ok() const { return ok_; }
    // Not granted because another program held it all the time.
    bool heldElsewhere() const { return heldElsewhere_; }

  private:
    int fd_;
    bool ok_ = false;
    bool heldElsewhere_ = false;
};

}  // namespace

TableFile::TableFile(const QString& path, const QString& table, LockKind kind, bool wait)
    : path_(path), nativePath_(QFile::encodeName(path)), table_(table), kind_(kind) {
    const QByteArray& native = nativePath_;
    // A pack elsewhere renames a new file over the table: whoever locked the
    // old one must look again, so the lock is checked against the path.
    for (int attempt = 0; attempt < (wait ? 200 : 2); ++attempt) {
        fd_ = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        readOnlyCause_ = fd_ < 0 ? errno : 0;
        if (fd_ < 0) fd_ = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            throw EDatabaseError(
                QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden (%2): %3").arg(table, path, sysText()));
        bool locked = ofdLock(fd_, kind == LockKind::Exclusive ? F_WRLCK : F_RDLCK, kInUseByte, false);
        if (locked) noteIdentity();
        if (locked && stillAtPath()) return;
        ::close(fd_);
        fd_ = -1;
        if (!locked && kind == LockKind::Exclusive)
            throw EDatabaseError(
                QStringLiteral("Die Tabelle „%1“ wird von einem anderen Programm oder Benutzer verwendet "
                               "und kann nicht exklusiv geöffnet werden.")
                    .arg(table));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw EDatabaseError(
        QStringLiteral("Die Tabelle „%1“ ist von einem anderen Programm oder Benutzer exklusiv geöffnet.").arg(table));
}

void TableFile::noteIdentity() {
    struct stat st {};
    // Unknown, the path is taken as naming another file.
    if (::fstat(fd_, &st) != 0) st.st_ino = 0;
    device_ = st.st_dev;
    inode_ = st.st_ino;
}

// The path's status is the handle's when it names the same file: one look
// at the path answers both.
std::optional<struct stat> TableFile::statusAtPath() const {
    struct stat byPath {};
    if (::stat(nativePath_.constData(), &byPath) == 0 && byPath.st_dev == device_ && byPath.st_ino == inode_)
        return byPath;
    return std::nullopt;
}

TableFile::~TableFile() {
    if (fd_ >= 0) ::close(fd_);  // also releases the lock
}

EDatabaseError TableFile::appendLockError(bool heldElsewhere) const {
    if (!heldElsewhere) return ioError(QStringLiteral("Sperren"));
    return EDatabaseError(QStringLiteral("Ein anderes Programm hält die Tabelle „%1“ gesperrt, während es einen "
                                         "Datensatz anfügt. Es wurde nichts gespeichert; bitte versuchen Sie es "
                                         "gleich noch einmal.")
                              .arg(table_));
}

EDatabaseError TableFile::ioError(const QString& what) const {
    // A write through a handle opened for reading: the cause is why it could not be opened for writing.
    if (errno == EBADF && readOnlyCause_ != 0) errno = readOnlyCause_;
    return EDatabaseError(QStringLiteral("Fehler beim %1 der Tabelle „%2“: %3").arg(what, table_, sysText()));
}

struct stat TableFile::status() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw ioError(QStringLiteral("Lesen"));
    return st;
}

void TableFile::preadExact(void* buf, size_t n, off_t pos) const {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        ssize_t r = ::pread(fd_, p, n, pos);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw ioError(QStringLiteral("Lesen"));
        if (r == 0)
            throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ ist kürzer als ihr Kopf angibt.").arg(table_));
        p += r;
        n -= size_t(r);
        pos += r;
    }
}

void TableFile::pwriteExact(const void* buf, size_t n, off_t pos) {
    const auto* p = static_cast<const char*>(buf);
    while (n > 0) {
        ssize_t r = ::pwrite(fd_, p, n, pos);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw ioError(QStringLiteral("Schreiben"));
        p += r;
        n -= size_t(r);
        pos += r;
    }
}

void TableFile::sync() {
    if (::fdatasync(fd_) != 0) throw ioError(QStringLiteral("Schreiben"));
}

std::optional<struct timespec> TableFile::stampModified() {
    struct timespec tick {};
    clock_gettime(CLOCK_REALTIME_COARSE, &tick);
    struct timespec stamp = tick;
    if (stamp.tv_nsec > 0) {
        --stamp.tv_nsec;
    } else {
        --stamp.tv_sec;
        stamp.tv_nsec = 999999999;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, stamp};
    if (::futimens(fd_, times) != 0 || !showsModified(stamp)) return std::nullopt;
    return stamp;
}

bool TableFile::showsModified(const struct timespec& time) const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && st.st_mtim.tv_sec == time.tv_sec && st.st_mtim.tv_nsec == time.tv_nsec;
}

QByteArray TableFile::readHeaderBytes() const {
    // One read serves a header of any usual size; the header is read again
    // only when it is longer or the read came back short.
    constexpr qsizetype kUsualHeader = 4096;
    QByteArray all(kUsualHeader, Qt::Uninitialized);
    ssize_t got = 0;
    do got = ::pread(fd_, all.data(), size_t(all.size()), 0);
    while (got < 0 && errno == EINTR);
    if (got < 0) throw ioError(QStringLiteral("Lesen"));
    if (got < layout::kFixedHeader) {
        all.resize(layout::kFixedHeader);
        preadExact(all.data(), size_t(all.size()), 0);
    }
    const int length = declaredHeaderLength(QByteArray::fromRawData(all.constData(), layout::kFixedHeader), table_);
    if (length <= got) {
        all.truncate(length);
        return all;
    }
    all = QByteArray(length, '\0');
    preadExact(all.data(), size_t(all.size()), 0);
    return all;
}

DbfHeader TableFile::readHeader() const { return parseHeader(readHeaderBytes(), table_); }

const MemoFile* TableFile::memo() const {
    if (!memoLookedFor_) {
        const DbfHeader h = readHeader();
        if (std::any_of(h.fields.begin(), h.fields.end(), [&](const DbfField& f) { return memoField(f, h.level7); }))
            memo_ = std::make_unique<MemoFile>(path_, h, table_);
        memoLookedFor_ = true;
    }
    return memo_.get();
}

QByteArray TableFile::readAll() const {
    QByteArray out(status().st_size, Qt::Uninitialized);
    out.truncate(readAt(0, out.data(), out.size()));  // shorter when it shrank meanwhile
    return out;
}

qint64 TableFile::readAt(qint64 pos, char* buf, qint64 n) const {
    qint64 done = 0;
    while (done < n) {
        ssize_t r = ::pread(fd_, buf + done, size_t(n - done), off_t(pos + done));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw ioError(QStringLiteral("Lesen"));
        if (r == 0) break;
        done += r;
    }
    return done;
}

QByteArray TableFile::readRecord(const DbfHeader& h, std::uint32_t recno) const {
    char count[4];
    preadExact(count, 4, layout::kCountPos);
    if (recno < 1 || recno > readU32(count)) return {};
    QByteArray rec(h.recordLength, '\0');
    ssize_t r;
    do r = ::pread(fd_, rec.data(), rec.size(), h.recordPos(recno));
    while (r < 0 && errno == EINTR);
    if (r < 0) throw ioError(QStringLiteral("Lesen"));
    return r == rec.size() ? rec : QByteArray();
}

void TableFile::detachProductionIndex() {
    char fixed[layout::kFixedHeader];
    preadExact(fixed, sizeof fixed, 0);
    if (fixed[layout::kIndexFlagPos] == 0) return;
    // We do not maintain .mdx indexes: the table says it has none from now
    // on, before its first record changes, so that no program uses a stale one.
    DbfHeader h = readHeader();
    const char zero = 0;
    if (h.level7)
        for (const DbfField& f : h.fields) pwriteExact(&zero, 1, f.descriptorPos + layout::kLevel7IndexFlag);
    pwriteExact(&zero, 1, layout::kIndexFlagPos);
    sync();
}

QString TableFile::recordCountProblem() const {
    const DbfHeader h = readHeader();
    const qint64 size = status().st_size;
    char flag = 0;
    if (wholeRecords(h, size) == h.recordCount + 1) preadExact(&flag, 1, h.recordPos(h.recordCount + 1));
    return dbase::recordCountProblem(h, size, flag, table_);
}

void TableFile::requireSoundCount() const {
    const QString problem = recordCountProblem();
    if (!problem.isEmpty())
        throw EDatabaseError(problem +
                             QStringLiteral(" Bis sie repariert ist, schreibt das Programm nichts in diese Tabelle; "
                                            "die Reparatur bietet es beim nächsten Start an."));
}

void TableFile::repairRecordCount() {
    AppendGuard guard(fd_);
    if (!guard.ok()) throw appendLockError(guard.heldElsewhere());
    if (recordCountProblem().isEmpty()) return;
    const DbfHeader h = readHeader();
    const std::uint32_t whole = wholeRecords(h, status().st_size);
    const qint64 end = h.recordPos(whole + 1);
    if (::ftruncate(fd_, end) != 0) throw ioError(QStringLiteral("Reparieren"));
    pwriteExact(&layout::kEndOfFile, 1, end);
    char fixed[layout::kFixedHeader];
    preadExact(fixed, sizeof fixed, 0);
    stampToday(fixed);
    writeU32(fixed + layout::kCountPos, whole);
    pwriteExact(fixed + layout::kDatePos, 7, layout::kDatePos);
    sync();
}

void TableFile::writeRecord(const DbfHeader& h, std::uint32_t recno, const QByteArray& record) {
    requireSoundCount();
    detachProductionIndex();
    pwriteExact(record.constData(), record.size(), h.recordPos(recno));
}

void TableFile::markDeleted(const DbfHeader& h, std::uint32_t recno) {
    requireSoundCount();
    detachProductionIndex();
    pwriteExact(&layout::kDeleted, 1, h.recordPos(recno));
}

std::uint32_t TableFile::appendRecord(const DbfHeader& h, const QByteArray& record) {
    AppendGuard guard(fd_);
    if (!guard.ok()) throw appendLockError(guard.heldElsewhere());
    requireSoundCount();
    detachProductionIndex();
    char fixed[layout::kFixedHeader];
    preadExact(fixed, sizeof fixed, 0);
    const std::uint32_t recno = readU32(fixed + layout::kCountPos) + 1;
    // The record goes in marked deleted, so that a reader that goes by the
    // end-of-file mark rather than the count does not show it either while
    // it is not committed. No sync between the steps (the statement syncs
    // once at its end): a power cut can at worst leave the new record
    // unfinished, never an earlier one.
    QByteArray bytes = record;
    bytes[0] = layout::kDeleted;
    bytes.append(layout::kEndOfFile);
    std::vector<std::pair<int, std::uint32_t>> nextValues;  // descriptor position, value after this record's
    for (const DbfField& f : h.fields) {
        if (f.type != '+' || !h.level7) continue;
        char next[4];
        preadExact(next, 4, f.descriptorPos + layout::kLevel7NextAutoInc);
        const std::uint32_t value = readU32(next);
        encodeField(f, true, Cell::integer(qint64(std::int32_t(value))), bytes.data() + f.offset);
        nextValues.emplace_back(f.descriptorPos + layout::kLevel7NextAutoInc, value + 1);
    }
    const off_t sizeBefore = status().st_size;
    try {
        pwriteExact(bytes.constData(), bytes.size(), h.recordPos(recno));
    } catch (const EDatabaseError&) {
        // A full disk may take part of the record: the file goes back to
        // what it was, so that it does not end within a record.
        if (::ftruncate(fd_, sizeBefore) == 0 && sizeBefore > h.recordPos(recno))
            ::pwrite(fd_, &layout::kEndOfFile, 1, h.recordPos(recno));
        throw;
    }
    if (testing::afterRecordAppended) testing::afterRecordAppended();
    for (auto [pos, value] : nextValues) {
        char next[4];
        writeU32(next, value);
        pwriteExact(next, 4, pos);
    }
    stampToday(fixed);
    writeU32(fixed + layout::kCountPos, recno);
    pwriteExact(fixed + layout::kDatePos, 7, layout::kDatePos);
    pwriteExact(&layout::kLive, 1, h.recordPos(recno));
    return recno;
}

void TableFile::dropUnfinishedAppend() {
    if (!ofdLock(fd_, F_WRLCK, kAppendByte, false)) return;
    const auto unlock = qScopeGuard([this] { ofdLock(fd_, F_UNLCK, kAppendByte, false); });
    try {
        const DbfHeader h = readHeader();
        const qint64 end = h.recordPos(h.recordCount + 1);
        const qint64 size = status().st_size;
        if (size != end + h.recordLength && size != end + h.recordLength + 1) return;
        char mark = 0;
        preadExact(&mark, 1, end);
        if (mark != layout::kDeleted) return;
        if (::ftruncate(fd_, end + 1) != 0) return;
        pwriteExact(&layout::kEndOfFile, 1, end);
        sync();
    } catch (const EDatabaseError&) {
        // Unreadable or read-only: opening the table reports what is wrong.
    }
}

void TableFile::pack() {
    if (kind_ != LockKind::Exclusive)
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ muss zum Packen exklusiv geöffnet sein.").arg(table_));
    requireSoundCount();
    const QByteArray all = readAll();
    const DbfHeader h = parseHeader(all, table_);
    QByteArray records;
    std::uint32_t kept = 0;
    for (std::uint32_t n = 1; n <= h.recordCount; ++n) {
        qint64 pos = h.recordPos(n);
        if (pos + h.recordLength > all.size()) break;
        if (all[pos] == layout::kDeleted) continue;
        records.append(all.constData() + pos, h.recordLength);
        ++kept;
    }
    rewrite(records, kept, QStringLiteral("Packen"));
}

void TableFile::rewrite(const QByteArray& records, std::uint32_t count, const QString& what) {
    const DbfHeader h = readHeader();
    QByteArray out(h.headerLength, '\0');
    preadExact(out.data(), out.size(), 0);
    out[layout::kIndexFlagPos] = 0;  // record numbers change: any .mdx is stale
    if (h.level7)
        for (const DbfField& f : h.fields) out[f.descriptorPos + layout::kLevel7IndexFlag] = 0;
    writeU32(out.data() + layout::kCountPos, count);
    stampToday(out.data());
    out.append(records);
    out.append(layout::kEndOfFile);
    replaceContents(out, what);
}

void TableFile::replaceContents(const QByteArray& bytes, const QString& what) {
    if (kind_ != LockKind::Exclusive)
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ muss zum %2 exklusiv geöffnet sein.").arg(table_, what));
    const QByteArray& target = nativePath_;
    const QByteArray temp = target + ".qbnew";
    ::unlink(temp.constData());  // left over from an interrupted replace; we hold the table exclusively
    int fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, status().st_mode & 07777);
    if (fd < 0) throw ioError(what);
    std::swap(fd, fd_);  // from here on the new file is ours
    try {
        if (!ofdLock(fd_, F_WRLCK, kInUseByte, false)) throw ioError(QStringLiteral("Sperren"));
        pwriteExact(bytes.constData(), bytes.size(), 0);
        if (::fsync(fd_) != 0) throw ioError(what);
        if (::rename(temp.constData(), target.constData()) != 0) throw ioError(what);
    } catch (...) {
        ::close(fd_);
        ::unlink(temp.constData());
        fd_ = fd;
        throw;
    }
    ::close(fd);
    noteIdentity();
    int dir =
        ::open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // makes the rename itself durable
        ::close(dir);
    }
}

bool TableFile::share() {
    if (kind_ == LockKind::Shared) return true;
    if (!ofdLock(fd_, F_RDLCK, kInUseByte, false)) return false;
    kind_ = LockKind::Shared;
    return true;
}

}  // namespace dbase
