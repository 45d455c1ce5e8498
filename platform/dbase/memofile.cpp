#include "platform/dbase/memofile.h"

#include "platform/dbase/fieldcodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace dbase {

namespace {

constexpr std::uint8_t kLevel3WithMemo = 0x83;
constexpr std::uint8_t kNoMemoFlag = 0x03;  // level III or IV, the header not saying which memo layout
constexpr int kBlockSizePos = 20;           // 16 bit little endian; 0 and level III mean 512
constexpr qint64 kDefaultBlockSize = 512;
// Where a value starts in levels IV and 7: FF FF 08 00, then its length
// with these 8 bytes (32 bit little endian).
constexpr char kEntryMark[4] = {char(0xFF), char(0xFF), 0x08, 0x00};
constexpr int kEntryHead = 8;
constexpr char kEndMark = 0x1A;
// More than any memo holds; keeps a damaged file from making us read it all.
constexpr qint64 kLongestValue = 16 * 1024 * 1024;
constexpr qint64 kPiece = 4096;  // read at a time while looking for the end mark

// The .dbt beside the table, matched without regard to case; "" when none.
QString memoPathOf(const QString& tablePath) {
    const QFileInfo table(tablePath);
    const QDir dir = table.dir();
    for (const QString& entry : dir.entryList(QDir::Files)) {
        const QFileInfo info(entry);
        if (info.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0 &&
            info.suffix().compare(QLatin1String("dbt"), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString firstMemoField(const DbfHeader& h) {
    for (const DbfField& f : h.fields)
        if (memoField(f, h.level7)) return f.name;
    return {};
}

}  // namespace

MemoFile::MemoFile(const QString& tablePath, const DbfHeader& h, const QString& table)
    : level3_(h.version == kLevel3WithMemo || h.version == kNoMemoFlag) {
    const QString path = memoPathOf(tablePath);
    if (!path.isEmpty()) fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden: die Memodatei %2.dbt zum "
                                            "Feld „%3“ fehlt.")
                                 .arg(table, QFileInfo(tablePath).completeBaseName(), firstMemoField(h)));
    unsigned char size[2] = {0, 0};
    const bool sized = ::pread(fd_, size, 2, kBlockSizePos) == 2 && h.version != kLevel3WithMemo;
    const qint64 stated = size[0] | (size[1] << 8);
    blockSize_ = sized && stated > 0 ? stated : kDefaultBlockSize;
}

MemoFile::~MemoFile() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 MemoFile::fileSize() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? qint64(st.st_size) : 0;
}

MemoFile::Value MemoFile::read(const char* pointer, int length) const {
    const QByteArray digits = QByteArray(pointer, length).trimmed();
    if (digits.isEmpty()) return {};
    qint64 block = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return {{}, QStringLiteral("keinen Verweis auf die Memodatei („%1“)").arg(QString::fromLatin1(digits))};
        block = block * 10 + (c - '0');
    }
    if (block == 0) return {};  // block 0 is the memo file's header: no value
    return readEntry(block);
}

QByteArray MemoFile::bytesAt(qint64 at, qint64 n) const {
    QByteArray bytes(n, Qt::Uninitialized);
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, size_t(n - done), off_t(at + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

MemoFile::Value MemoFile::readEntry(qint64 block) const {
    const qint64 size = fileSize();
    const qint64 at = block * blockSize_;
    if (at >= size)
        return {{}, QStringLiteral("einen Verweis auf Block %1, der hinter dem Ende der Memodatei liegt").arg(block)};
    const QByteArray head = bytesAt(at, kEntryHead);
    if (head.size() == kEntryHead && head.startsWith(QByteArray::fromRawData(kEntryMark, 4))) {
        const qint64 stated = qint64(readU32(head.constData() + 4));
        if (stated < kEntryHead || at + stated > size || stated > kLongestValue)
            return {
                {},
                QStringLiteral("einen Memotext in Block %1, der über das Ende der Memodatei hinausreicht").arg(block)};
        return {bytesAt(at + kEntryHead, stated - kEntryHead), {}};
    }
    if (!level3_) return {{}, QStringLiteral("einen Verweis auf Block %1, an dem kein Memotext beginnt").arg(block)};
    // Level III: the text runs to its end mark (or to the end of the file).
    QByteArray text;
    for (qint64 pos = at; text.size() < kLongestValue;) {
        const QByteArray piece = bytesAt(pos, kPiece);
        const qsizetype end = piece.indexOf(kEndMark);
        text.append(end >= 0 ? piece.left(end) : piece);
        if (end >= 0 || piece.size() < kPiece) break;
        pos += kPiece;
    }
    return {text, {}};
}

}  // namespace dbase
