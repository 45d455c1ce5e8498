#pragma once
// A file written as a whole: the bytes go to a new file beside the target,
// are synced to the disk and only then renamed over the target. A write
// that fails (a full disk, a read-only folder, a name too long) leaves the
// previous file as it was, or no file at all, and nothing beside it.

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace files {

// The new file beside the target is named target + this. A program killed
// while writing leaves it behind (see leftovers.h).
inline constexpr char replacementSuffix[] = ".neu~";

// A file that could not be written; what() is German and names the file
// and the cause.
class WriteError : public std::runtime_error {
  public:
    WriteError(const QString& path, int error, bool previousKept);
    const QString& path() const { return path_; }
    int error() const { return error_; }

  private:
    QString path_;
    int error_;
};

class ReplacementFile {
  public:
    // Creates the new file beside the target; it gets `mode` (less the
    // umask), whatever the file it replaces had. Throws WriteError when the
    // folder does not take it.
    explicit ReplacementFile(const QString& target, mode_t mode = 0666);
    // Removes the new file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends the bytes to the new file; throws WriteError.
    void write(const QByteArray& bytes);
    // Syncs the new file and renames it over the target; throws WriteError.
    void commit();

  private:
    [[noreturn]] void fail(int error) const;

    QString target_;
    QByteArray name_;  // of the new file
    int fd_ = -1;
    bool targetExisted_ = false;
    bool committed_ = false;
};

// The longest file name, in bytes, that a ReplacementFile can write in the
// folder: what the folder's file system takes, less the suffix of the new
// file. A folder that does not exist yet is asked through its nearest
// existing parent.
int longestFileName(const QString& folder);

}  // namespace files
