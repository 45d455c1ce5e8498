#pragma once
// An open table file: the in-use lock and every read and write of the
// bytes. The order of the writes is what keeps a table readable when the
// program dies half-way (see README, "dBase tables").

#include "platform/dbase/dbfformat.h"
#include "platform/dbase/memofile.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace dbase {

enum class LockKind { Shared, Exclusive };

class TableFile {
  public:
    // Opens the file and takes its in-use lock: shared waits a moment for an
    // exclusive holder (a pack elsewhere), exclusive fails at once. Open file
    // description locks, so two handles of one process conflict as two
    // processes do. `wait` false: a shared lock fails at once as well.
    TableFile(const QString& path, const QString& table, LockKind kind, bool wait = true);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    const QString& path() const { return path_; }
    const QString& table() const { return table_; }
    struct stat status() const;
    // Whether the path still names the file this handle holds (a pack
    // elsewhere renames a new file over it).
    bool stillAtPath() const { return statusAtPath().has_value(); }
    // The handle's status, when the path still names its file.
    std::optional<struct stat> statusAtPath() const;
    int descriptor() const { return fd_; }

    DbfHeader readHeader() const;
    // The memo file beside the table, opened on first use; null when the
    // table has no memo field. Throws when the memo file is missing.
    const MemoFile* memo() const;
    // The header's bytes, as long as the header says it is.
    QByteArray readHeaderBytes() const;
    QByteArray readAll() const;
    // Reads up to n bytes at pos; fewer only where the file ends.
    qint64 readAt(qint64 pos, char* buf, qint64 n) const;
    // The raw record, or an empty array when the number is past the end.
    QByteArray readRecord(const DbfHeader& h, std::uint32_t recno) const;

    // "" when the header's record count agrees with the file size, else the
    // German reason naming the table. Every write below refuses while it
    // does not.
    QString recordCountProblem() const;
    // Sets the record count to the whole records present and cuts the part
    // of a record the file may end with.
    void repairRecordCount();

    // Rewrites one record in place.
    void writeRecord(const DbfHeader& h, std::uint32_t recno, const QByteArray& record);
    // Writes the record behind the last one (still marked deleted), then the
    // record count (and the next value of autoincrement fields, which the
    // record gets from the header), then clears the mark; other writers of the table wait
    // meanwhile. Waits a moment (not more) while another program appends.
    // Returns the new record number.
    std::uint32_t appendRecord(const DbfHeader& h, const QByteArray& record);
    void markDeleted(const DbfHeader& h, std::uint32_t recno);
    // Waits until what was written is on the disk.
    void sync();
    // Sets the modification time just below the present tick of the clock
    // the kernel stamps writes with, so that any later write to the file,
    // whoever makes it, moves it. Returns the time set, or nothing when the
    // file system did not keep it to the nanosecond.
    std::optional<struct timespec> stampModified();
    // Whether the file's modification time is exactly this one.
    bool showsModified(const struct timespec& time) const;
    // A program that died between writing an appended record and counting
    // it left that record (marked deleted) past the count: it is cut off,
    // so that count and size agree again. Does nothing while an append runs
    // elsewhere or when the file cannot be written.
    void dropUnfinishedAppend();
    // Writes the live records to a new file, syncs it and renames it over
    // the table; this handle then holds the new file. Needs the exclusive lock.
    void pack();
    // Writes the table's header with `count` and the records (each
    // recordLength bytes) as a new file beside the table, syncs it and
    // renames it over the table; on any failure the table stays as it was.
    // This handle then holds the new file. Needs the exclusive lock; `what`
    // names the work in messages ("Packen").
    void rewrite(const QByteArray& records, std::uint32_t count, const QString& what);
    // Turns the exclusive lock into a shared one in one step; false when
    // the system refuses.
    bool share();

  private:
    void replaceContents(const QByteArray& bytes, const QString& what);
    void preadExact(void* buf, size_t n, off_t pos) const;
    void pwriteExact(const void* buf, size_t n, off_t pos);
    void detachProductionIndex();
    void requireSoundCount() const;
    EDatabaseError ioError(const QString& what) const;
    // Why the append lock was not granted: another program held it longer
    // than an append waits, or the system's reason.
    EDatabaseError appendLockError(bool heldElsewhere) const;
    // Notes which file the handle holds, for the check of the path.
    void noteIdentity();

    QString path_;
    QByteArray nativePath_;
    QString table_;
    LockKind kind_;
    int fd_ = -1;
    // The file the handle holds: it keeps its device and inode while it is open.
    dev_t device_ = 0;
    ino_t inode_ = 0;
    int readOnlyCause_ = 0;  // errno of opening for writing, when only reading was possible
    mutable std::unique_ptr<MemoFile> memo_;
    mutable bool memoLookedFor_ = false;
};

namespace testing {
// Runs between writing an appended record and updating the record count
// (a test makes its child process die there).
extern std::function<void()> afterRecordAppended;
}  // namespace testing

}  // namespace dbase
