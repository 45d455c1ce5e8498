/*
 * Reads named streams from a compound file held in memory. The Container constructor takes the
 * sector sizes from the header, gathers the allocation table, then reads the directory and the
 * mini table as chains through it; stream looks a name up in the directory and follows its chain
 * in either the regular sectors or the mini stream. Every offset past the bytes and every chain
 * that leaves its table or loops throws DamagedCompoundFile. Container only refers to the bytes,
 * so they must outlive it, which compoundStream ensures by using it within one call.
 */
#include "platform/xls/compoundfile.h"

#include <QtEndian>

#include <vector>

namespace xls {

namespace {

// The eight bytes every compound file starts with; isCompoundFile compares them with the start of
// the data.
const QByteArray signature = QByteArray::fromHex("d0cf11e0a1b11ae1");

// The allocation-table value that ends a sector chain.
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 lastRegularSector = 0xFFFFFFFA;  // higher numbers mark free or special sectors
constexpr int headerSize = 512;
constexpr int entrySize = 128;
// The header itself names the first 109 allocation-table sectors, at offsets 0x4C up to 0x1FF.
constexpr int headerFatEntries = 109;
// Entry types, read from byte 0x42 of each 128-byte directory entry.
constexpr quint8 streamEntry = 2;
constexpr quint8 rootEntry = 5;

class Container {
  public:
    explicit Container(const QByteArray& bytes) : bytes_(bytes) {
        const int shift = u16(0x1E);
        const int miniShift = u16(0x20);
        // Sectors may be 128 bytes to 64 KiB, mini sectors at least 4 bytes and smaller than
        // sectors; e.g. shifts 9 and 6 give 512 and 64 bytes.
        if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift) throw DamagedCompoundFile{};
        sectorSize_ = 1 << shift;
        miniSectorSize_ = 1 << miniShift;
        miniCutoff_ = u32(0x38);
        // The allocation table comes first, since the directory and the mini table are chains
        // through it.
        readFat();
        directory_ = sectorChain(u32(0x30));
        // The first directory entry must be the root; its start sector later heads the mini
        // stream.
        if (directory_.size() < entrySize || quint8(directory_[0x42]) != rootEntry) throw DamagedCompoundFile{};
        miniFat_ = table(sectorChain(u32(0x3C)));
    }

    std::optional<QByteArray> stream(const QString& name) const {
        // The scan starts at the second entry, past the root, and ignores a partial entry at the
        // end; the first stream entry with the name wins.
        for (qsizetype at = entrySize; at + entrySize <= directory_.size(); at += entrySize) {
            const char* entry = directory_.constData() + at;
            if (quint8(entry[0x42]) != streamEntry || entryName(entry).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            return streamOf(entry);
        }
        return std::nullopt;
    }

  private:
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes_.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes_.constData() + at); }

    // E.g. with 512-byte sectors, sector 3 starts at byte (3 + 1) * 512 = 2048.
    QByteArray sector(quint32 number) const {
        // Sector 0 follows the header, which fills the first sector's room.
        const qint64 at = (qint64(number) + 1) * sectorSize_;
        // The last sector of a file may be cut short; what is there is read.
        if (at >= bytes_.size()) throw DamagedCompoundFile{};
        return bytes_.mid(at, sectorSize_);
    }

    static std::vector<quint32> table(const QByteArray& bytes) {
        // Trailing bytes short of a full entry are dropped; each entry is read little-endian.
        std::vector<quint32> entries(size_t(bytes.size() / 4));
        for (size_t i = 0; i < entries.size(); ++i) entries[i] = qFromLittleEndian<quint32>(bytes.constData() + 4 * i);
        return entries;
    }

    // The sectors that hold the allocation table: 109 named in the header,
    // the rest in a chain of sectors of their own whose last entry names
    // the next one.
    void readFat() {
        std::vector<quint32> fatSectors;
        for (int i = 0; i < headerFatEntries; ++i) fatSectors.push_back(u32(0x4C + 4 * i));
        quint32 next = u32(0x44);
        const quint32 count = u32(0x48);
        // A count of extra table sectors larger than the file's sector count is refused before any
        // chain is followed.
        if (count > quint32(bytes_.size() / sectorSize_)) throw DamagedCompoundFile{};
        // The loop ends at the count or at a marker above lastRegularSector, whichever comes
        // first, so a looping chain still ends.
        for (quint32 left = count; left > 0 && next <= lastRegularSector; --left) {
            const std::vector<quint32> entries = table(sector(next));
            // Every entry but the last names a table sector, the last links on; with 512-byte
            // sectors that is 127 names per sector.
            fatSectors.insert(fatSectors.end(), entries.begin(), entries.end() - 1);
            next = entries.back();
        }
        QByteArray fatBytes;
        for (const quint32 s : fatSectors)
            if (s <= lastRegularSector) fatBytes += sector(s);
        fat_ = table(fatBytes);
    }

    template <class Read>
    static QByteArray chain(const std::vector<quint32>& links, quint32 start, const Read& read) {
        QByteArray data;
        size_t steps = 0;
        for (quint32 s = start; s != endOfChain; s = links[s]) {
            // A sector outside the table throws, and more steps than the table has entries means a
            // cycle; e.g. a chain 3, 5, 3 is stopped after links.size() steps.
            if (s >= links.size() || ++steps > links.size()) throw DamagedCompoundFile{};
            data += read(s);
        }
        return data;
    }

    QByteArray sectorChain(quint32 start) const {
        return chain(fat_, start, [this](quint32 s) { return sector(s); });
    }

    // Streams below the cut-off size live in the mini stream, which the
    // root entry holds, in small sectors chained by their own table.
    QByteArray miniSectorChain(quint32 start) const {
        // The root entry's start sector at 0x74 heads the mini stream's chain in the regular
        // table; it is read again on every call.
        const QByteArray miniStream = sectorChain(qFromLittleEndian<quint32>(directory_.constData() + 0x74));
        return chain(miniFat_, start, [&](quint32 s) {
            // Mini sector s lies at s times the mini sector size within it; e.g. s = 5 at 64 bytes
            // is offset 320.
            const qint64 at = qint64(s) * miniSectorSize_;
            if (at >= miniStream.size()) throw DamagedCompoundFile{};
            return miniStream.mid(at, miniSectorSize_);
        });
    }

    static QString entryName(const char* entry) {
        const int length = qFromLittleEndian<quint16>(entry + 0x40);
        // The length counts bytes including the terminating null, so 12 bytes give 5 characters;
        // the count is held to 0..31, as the name field holds 32 code units including that null.
        const int chars = qBound(0, length / 2 - 1, 31);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(entry), chars);
    }

    // Older files leave the upper half of the size undefined; their
    // streams are smaller than 4 GB anyway.
    quint32 entrySizeOf(const char* entry) const { return qFromLittleEndian<quint32>(entry + 0x78); }

    QByteArray streamOf(const char* entry) const {
        const quint32 start = qFromLittleEndian<quint32>(entry + 0x74);
        const quint32 size = entrySizeOf(entry);
        if (size == 0) return {};
        // Streams smaller than the cutoff (4096 unless the header gives another) come from the
        // mini stream, others from regular sectors.
        const QByteArray data = size < miniCutoff_ ? miniSectorChain(start) : sectorChain(start);
        // Chains come in whole sectors, so the data is cut to the entry's size; a chain holding
        // less than that size is damage.
        if (data.size() < qsizetype(size)) throw DamagedCompoundFile{};
        return data.left(size);
    }

    // Only a reference: the bytes must outlive the Container.
    const QByteArray& bytes_;
    int sectorSize_ = 512;
    int miniSectorSize_ = 64;
    quint32 miniCutoff_ = 4096;
    std::vector<quint32> fat_;
    std::vector<quint32> miniFat_;
    QByteArray directory_;
};

}  // namespace

// The header alone takes 512 bytes, so shorter data is never taken as a compound file even with
// the signature.
bool isCompoundFile(const QByteArray& bytes) { return bytes.size() >= headerSize && bytes.startsWith(signature); }

std::optional<QByteArray> compoundStream(const QByteArray& bytes, const QString& name) {
    if (!isCompoundFile(bytes)) return std::nullopt;
    // The container lives just for this lookup, so every call reads the tables anew.
    return Container(bytes).stream(name);
}

}  // namespace xls
