/*
 * Keeps a decoded snapshot of a table file's records and decides when that snapshot must be read
 * again. The records are read in blocks of kBlockRecords records. Each block's live records are
 * packed into rows, and each block keeps a hash of its raw bytes, so a later load decodes only the
 * blocks whose bytes differ. After our own write, afterOwnWrite decodes only the written blocks
 * and puts off a full comparison with the file for kCheckAfterOwnWrite. stillCurrent compares the
 * file's stat identity and, inside the racy window, its contents. Key indexes and row orders carry
 * over to a new snapshot while the rows they cover keep their keys.
 */
#include "platform/dbase/readcache.h"

#include "platform/dbase/ownwrites.h"
#include "platform/dbase/valueproblems.h"
#include "platform/text/cp1252.h"

#include <sys/vfs.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

namespace dbase {

namespace {

// How long after a change its modification time may still be shared by a
// later change. Local Linux file systems stamp with the kernel's clock tick
// (a few milliseconds); FAT, SMB, NFS and anything unknown get 2 s and more.
constexpr double kLocalRacySeconds = 0.05;
constexpr double kRemoteRacySeconds = 3;

// If fstatfs fails, the long remote window applies, so a recent change is checked by contents
// rather than trusted to the modification time.
double racyWindow(const TableFile& file) {
    struct statfs fs {};
    if (::fstatfs(file.descriptor(), &fs) != 0) return kRemoteRacySeconds;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:      // ext2, ext3, ext4
        case 0x01021994:  // tmpfs
        case 0x58465342:  // xfs
        case 0x9123683E:  // btrfs
        case 0x794C7630:  // overlayfs
            return kLocalRacySeconds;
        default: return kRemoteRacySeconds;
    }
}

// Uses the wall clock because the result is compared with st_mtim, which is wall-clock time.
struct timespec nowRealtime() {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

// After our own write, how long kept blocks are trusted before they are
// compared with the file: the lists refreshed right after a store read them
// at once, and a change another program made during the write is seen at
// the next look after this.
constexpr long kCheckAfterOwnWrite = 100'000'000;  // ns

// Carries whole seconds out of tv_nsec. For example, 950,000,000 ns plus 100,000,000 ns gives one
// more second and 50,000,000 ns.
struct timespec later(struct timespec t, long nanoseconds) {
    t.tv_nsec += nanoseconds;
    t.tv_sec += t.tv_nsec / 1000000000;
    t.tv_nsec %= 1000000000;
    return t;
}

// Gives out increasing numbers that are unique across the process, starting at 1. The atomic lets
// snapshots be made on several threads.
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

bool earlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool sameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A file that was replaced (new inode), resized or touched differs here. A rewrite that keeps all
// five values unchanged can only be caught by tooRecent and sameContents.
bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && sameTime(a.st_mtim, b.st_mtim) &&
           sameTime(a.st_ctim, b.st_ctim);
}

// A change within the same clock tick as our read would leave the times as they are.
bool tooRecent(const struct stat& st, const struct timespec& verifiedAt, double racySeconds) {
    // Age is in nanoseconds from the modification time to our last check. For example, a check
    // made 0.02 s after the change is too recent for the 0.05 s local window. A negative age,
    // where the file changed after the check, also counts as too recent.
    long long age =
        (long long)(verifiedAt.tv_sec - st.st_mtim.tv_sec) * 1000000000LL + (verifiedAt.tv_nsec - st.st_mtim.tv_nsec);
    return age < (long long)(racySeconds * 1e9);
}

// The length of a field's bytes without its trailing blanks (and NULs):
// eight at a time first, as text fields are mostly blank.
int withoutTrailingBlanks(const char* p, int length) {
    // Only a word made entirely of blanks or entirely of NULs is skipped. A mixed word ends the
    // fast loop, and the byte loop finishes the job. For example, with 10 bytes "AB" plus eight
    // blanks, the last word is all blanks, leaving 2; then 'B' stops the byte loop.
    constexpr std::uint64_t blanks = 0x2020202020202020ULL;
    while (length >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + length - 8, sizeof word);
        if (word != blanks && word != 0) break;
        length -= 8;
    }
    while (length > 0 && (p[length - 1] == ' ' || p[length - 1] == '\0')) --length;
    return length;
}

// The records a snapshot after our own write found changed: those decoded
// anew whose bytes differ (another program may have changed one beside
// ours meanwhile), and those that came or went at the end.
std::vector<std::uint32_t> differingRecords(std::vector<std::uint32_t> records, std::uint32_t presentBefore,
                                            std::uint32_t presentAfter) {
    // Adds each record between the two counts, whichever count is larger. Both 10 then 12 and 12
    // then 10 add 11 and 12. Sorting and unique then drop records that were already listed.
    for (std::uint32_t n = std::min(presentBefore, presentAfter) + 1; n <= std::max(presentBefore, presentAfter); ++n)
        records.push_back(n);
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

}  // namespace

// Numbers are keyed by their value as a double, so integer 3 and real 3.0 share a key. The 'n' and
// 't' prefixes keep the number 3 apart from the text "3". Null and blob cells give an empty key.
std::string keyOf(const CellView& c) {
    std::string key;
    if (c.kind == Cell::Integer || c.kind == Cell::Real) {
        double d = c.kind == Cell::Integer ? double(c.i) : c.d;
        // -0.0 equals 0, and assigning 0 clears the sign bit, so both zeros give the same key
        // bytes.
        if (d == 0) d = 0;  // -0.0 and 0.0 are equal
        key.assign(1, 'n');
        key.append(reinterpret_cast<const char*>(&d), sizeof d);
    } else if (c.kind == Cell::Text) {
        key.assign(1, 't');
        key.append(c.data, c.size);
    }
    return key;
}

std::vector<Cell> decodeRecord(const DbfHeader& h, const char* record, const MemoFile* memo) {
    std::vector<Cell> out;
    out.reserve(h.fields.size());
    for (const DbfField& f : h.fields) out.push_back(decodeField(f, h.level7, record + f.offset, memo));
    return out;
}

namespace {

// forEachBlock reads this many blocks in one call to readAt.
constexpr std::uint32_t kBlocksPerRead = 128;

}  // namespace

// Builds everything but the rows. The caller may pass the status it already has, or the file is
// statted here. The racy window is inherited from the previous snapshot, which saves an fstatfs.
// stamped_ is set only when the file's modification time equals the given stamp, and then the
// racy-window checks are skipped.
std::shared_ptr<Snapshot> Snapshot::begin(const TableFile& file, const DbfHeader& expected, const Snapshot* previous,
                                          const std::optional<struct timespec>& stamp,
                                          const std::optional<struct stat>& status) {
    auto s = std::make_shared<Snapshot>();
    s->generation_ = nextGeneration();
    s->identity_ = status ? *status : file.status();
    s->verifiedAt_ = nowRealtime();
    s->racySeconds_ = previous ? previous->racySeconds_ : racyWindow(file);
    s->stamped_ = stamp && sameTime(s->identity_.st_mtim, *stamp);
    s->head_ = file.readHeaderBytes();
    // The same header bytes as the previous snapshot's passed the check of the layout there.
    const bool sameHead = previous && previous->head_ == s->head_;
    // Identical header bytes reuse the previous parsed header and skip the layout check; new bytes
    // are parsed and must keep the expected layout.
    s->header_ = sameHead ? previous->header_ : std::make_shared<const DbfHeader>(parseHeader(s->head_, file.table()));
    if (!sameHead && !s->header_->sameLayout(expected))
        throw EDatabaseError(
            QStringLiteral("Der Aufbau der Tabelle „%1“ wurde geändert; bitte das Programm neu starten.")
                .arg(file.table()));
    s->columns_ = s->header_->fields.size();
    // One index slot per column, each built on the first lookup in rowsWithKey.
    s->indexes_.resize(s->columns_);
    // A damaged header may count far more records than the file holds.
    s->present_ = std::min(s->header_->recordCount, wholeRecords(*s->header_, s->identity_.st_size));
    return s;
}

// Hashes the raw bytes of records first to last. For example, first 1, last 3 and a record length
// of 50 hash 150 bytes.
std::uint64_t Snapshot::blockHash(const char* bytes, std::uint32_t first, std::uint32_t last) const {
    return std::hash<std::string_view>{}(std::string_view(bytes, size_t(last - first + 1) * header_->recordLength));
}

// Packed rows and record positions depend on these three values, so blocks and rows may be reused
// only when all of them match.
bool Snapshot::sameShape(const Snapshot& other) const {
    return other.header_->headerLength == header_->headerLength &&
           other.header_->recordLength == header_->recordLength && other.columns_ == columns_;
}

// Deleted records get no row. k counts the live records, so the k-th live record points at the
// k-th packed row of the block. decodedAgain receives the row's position in this snapshot.
void Snapshot::addRows(const Block& block, const char* bytes, std::uint32_t first, std::uint32_t last,
                       std::vector<size_t>* decodedAgain) {
    size_t k = 0;
    for (std::uint32_t n = first; n <= last; ++n) {
        if (bytes[size_t(n - first) * header_->recordLength] == layout::kDeleted) continue;
        if (decodedAgain) decodedAgain->push_back(recnos_.size());
        recnos_.push_back(n);
        rowData_.push_back(block.bytes.constData() + k++ * packedSize(columns_));
    }
}

// Reads every block but decodes only those whose hash differs from the previous snapshot's block
// of the same number.
std::shared_ptr<const Snapshot> Snapshot::load(const TableFile& file, const DbfHeader& expected,
                                               const Snapshot* previous, const std::optional<struct timespec>& stamp) {
    std::shared_ptr<Snapshot> s = begin(file, expected, previous, stamp);
    s->recnos_.reserve(s->present_);
    s->rowData_.reserve(s->present_);
    const bool reuse = previous && s->sameShape(*previous);
    std::vector<size_t> decodedAgain;  // rows of a block that was there before with other bytes
    bool allKept = reuse;
    s->present_ = s->forEachBlock(file, [&](size_t number, const char* bytes, std::uint32_t first, std::uint32_t last) {
        const std::uint64_t hash = s->blockHash(bytes, first, last);
        // A block counts as unchanged only if the previous snapshot held all of its records, so a
        // last block that gained records is decoded again.
        const bool same = reuse && previous->present_ >= last && previous->blocks_[number]->hash == hash;
        allKept = allKept && same;
        // A block that was partly or wholly there before is passed along so that records with
        // unchanged bytes keep their decoded values.
        const Block* before = reuse && previous->present_ >= first ? previous->blocks_[number].get() : nullptr;
        std::shared_ptr<const Block> block =
            same ? previous->blocks_[number] : s->decodeBlock(file, bytes, first, last, hash, before);
        const bool again = !same && reuse && previous->present_ >= first;
        s->addRows(*block, bytes, first, last, again ? &decodedAgain : nullptr);
        s->blocks_.push_back(std::move(block));
        return true;
    });
    s->tail_ = s->readTail(file);
    // Indexes refer to row positions, so they carry over only when the rows have the same record
    // numbers in the same order.
    if (reuse && s->recnos_ == previous->recnos_) s->keepIndexesOf(*previous, decodedAgain);
    // The previous generation is kept when no block, record count or header byte changed.
    if (allKept && s->present_ == previous->present_ && s->head_ == previous->head_)
        s->generation_ = previous->generation_;
    return s;
}

// Refreshes the snapshot after we wrote the given records. It falls back to a full load when the
// file's time does not match the stamp or the shape changed. With an equal record count it swaps
// the written blocks in place; otherwise it rebuilds the block list.
std::shared_ptr<const Snapshot> Snapshot::afterOwnWrite(const TableFile& file, const DbfHeader& expected,
                                                        std::shared_ptr<const Snapshot> previous,
                                                        const std::vector<std::uint32_t>& records,
                                                        const std::optional<struct timespec>& stamp,
                                                        const std::optional<struct stat>& status) {
    std::shared_ptr<Snapshot> s = begin(file, expected, previous.get(), stamp, status);
    if (!s->stamped_ || !s->sameShape(*previous)) return load(file, expected, previous.get(), stamp);
    s->noteDiffering_ = true;
    std::vector<size_t> written;
    // Record numbers start at 1, so record n lies in block (n - 1) / kBlockRecords.
    for (std::uint32_t recno : records) written.push_back((recno - 1) / kBlockRecords);
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    ChangedRows changed;
    std::vector<std::shared_ptr<const Block>> replaced;
    // replaceBlocks refuses when a written block's set of live records changed, and the rebuild
    // then handles it.
    if (s->present_ == previous->present_ && s->replaceBlocks(file, previous, written, &changed, &replaced)) {
        // Records written in place leave the end of the file as it was (the
        // check a moment later compares it too).
        s->tail_ = s->identity_.st_size == previous->identity_.st_size ? previous->tail_ : s->readTail(file);
        s->keepIndexes(changed);
    } else {
        std::vector<size_t> decodedAgain;
        if (!s->rebuildBlocks(file, *previous, written, &decodedAgain))
            return load(file, expected, previous.get(), stamp);
        s->tail_ = s->readTail(file);
        if (s->recnos_ == previous->recnos_) s->keepIndexesOf(*previous, decodedAgain);
    }
    // Contents are compared at checkAt_. If the previous snapshot was already waiting, its
    // deadline is kept, so repeated writes do not postpone the check.
    s->pendingCheck_ = true;
    s->checkAt_ = previous->pendingCheck_ ? previous->checkAt_ : later(s->verifiedAt_, kCheckAfterOwnWrite);
    // noteDiffering_ is set only during this call, so decodeBlock collects differing_ only for
    // this report.
    noteOwnWrite(previous->generation_, s->generation_,
                 differingRecords(std::move(s->differing_), previous->present_, s->present_));
    s->noteDiffering_ = false;
    return s;
}

// Blocks that were whole before and not written are taken from the previous snapshot with their
// rows; the rest are read and decoded. Returns false on a short read, and the caller then loads in
// full.
bool Snapshot::rebuildBlocks(const TableFile& file, const Snapshot& previous, const std::vector<size_t>& written,
                             std::vector<size_t>* decodedAgain) {
    recnos_.clear();
    rowData_.clear();
    blocks_.clear();
    decodedAgain->clear();
    recnos_.reserve(present_);
    rowData_.reserve(present_);
    std::vector<char> bytes;
    for (std::uint32_t first = 1; first <= present_; first += kBlockRecords) {
        const std::uint32_t last = std::min(present_, first + kBlockRecords - 1);
        const size_t number = (first - 1) / kBlockRecords;
        if (previous.present_ >= last && !std::binary_search(written.begin(), written.end(), number)) {
            // recnos_ is ascending, because rows are added in record order, so binary search finds
            // the block's rows.
            const auto from = std::lower_bound(previous.recnos_.begin(), previous.recnos_.end(), first);
            const auto to = std::upper_bound(from, previous.recnos_.end(), last);
            recnos_.insert(recnos_.end(), from, to);
            const auto rows = previous.rowData_.begin() + (from - previous.recnos_.begin());
            rowData_.insert(rowData_.end(), rows, rows + (to - from));
            blocks_.push_back(previous.blocks_[number]);
            continue;
        }
        if (!readBlock(file, first, last, &bytes)) return false;
        std::shared_ptr<const Block> block =
            decodeBlock(file, bytes.data(), first, last, blockHash(bytes.data(), first, last),
                        previous.present_ >= first ? previous.blocks_[number].get() : nullptr);
        addRows(*block, bytes.data(), first, last, previous.present_ >= first ? decodedAgain : nullptr);
        blocks_.push_back(std::move(block));
    }
    return true;
}

bool Snapshot::readBlock(const TableFile& file, std::uint32_t first, std::uint32_t last,
                         std::vector<char>* bytes) const {
    const qint64 size = qint64(last - first + 1) * header_->recordLength;
    bytes->resize(size_t(size));
    // Fails when fewer bytes than the whole block come back.
    return file.readAt(header_->recordPos(first), bytes->data(), size) == size;
}

// Succeeds only if each written block's live records are exactly the previous rows of that block,
// one for one; otherwise the row positions would shift. Nothing in this snapshot changes until
// every block has passed.
bool Snapshot::replaceBlocks(const TableFile& file, const std::shared_ptr<const Snapshot>& previous,
                             const std::vector<size_t>& written, ChangedRows* changed,
                             std::vector<std::shared_ptr<const Block>>* replaced) {
    // Every written block is read and checked first: the previous snapshot
    // stays whole until all of them fit.
    struct Replacement {
        size_t number, from, to;  // the block, and its rows [from, to)
        std::shared_ptr<const Block> block;
    };
    std::vector<Replacement> replacements;
    const std::vector<std::uint32_t>& recnos = previous->recnos_;
    std::vector<char> bytes;
    for (size_t number : written) {
        const auto first = std::uint32_t(number * kBlockRecords + 1);
        // A written block beyond the records now present cannot be swapped in.
        if (first > present_) return false;
        const std::uint32_t last = std::min(present_, first + kBlockRecords - 1);
        if (!readBlock(file, first, last, &bytes)) return false;
        const size_t from = size_t(std::lower_bound(recnos.begin(), recnos.end(), first) - recnos.begin());
        size_t row = from;
        for (std::uint32_t n = first; n <= last; ++n) {
            if (bytes[size_t(n - first) * header_->recordLength] == layout::kDeleted) continue;
            if (row == recnos.size() || recnos[row] != n) return false;
            ++row;
        }
        // A previous row that still falls inside the block means that record is now deleted.
        if (row < recnos.size() && recnos[row] <= last) return false;
        replacements.push_back({number, from, row,
                                decodeBlock(file, bytes.data(), first, last, blockHash(bytes.data(), first, last),
                                            previous->blocks_[number].get())});
    }
    // Only the caller holds the previous snapshot. Just the vectors move; the scalar fields that
    // afterOwnWrite reads afterwards stay in place.
    if (previous.use_count() == 1) {
        // Nothing else reads the previous snapshot, and it goes when this
        // one takes its place: its parts move over instead of being copied.
        auto& handedOver = const_cast<Snapshot&>(*previous);
        blocks_ = std::move(handedOver.blocks_);
        recnos_ = std::move(handedOver.recnos_);
        rowData_ = std::move(handedOver.rowData_);
        indexes_ = std::move(handedOver.indexes_);
        orders_ = std::move(handedOver.orders_);
    } else {
        blocks_ = previous->blocks_;
        recnos_ = previous->recnos_;
        rowData_ = previous->rowData_;
        indexes_ = previous->indexes_;
        orders_ = previous->orders_;
    }
    for (Replacement& r : replacements) {
        for (size_t k = r.from; k < r.to; ++k) {
            changed->rows.push_back(k);
            // Keeps the old row pointer so keepIndexes can compare old and new keys. The old block
            // stays alive in replaced until then.
            changed->before.push_back(rowData_[k]);
            rowData_[k] = r.block->bytes.constData() + (k - r.from) * packedSize(columns_);
        }
        replaced->push_back(std::exchange(blocks_[r.number], std::move(r.block)));
    }
    return true;
}

// Reads in chunks of whole blocks, so each call of take covers one block, or the records present
// in the last block. It stops at a short read. If take returns false, it returns the count of
// records before that block; otherwise it returns the count of records read.
std::uint32_t Snapshot::forEachBlock(const TableFile& file, const BlockReader& take) const {
    const DbfHeader& h = *header_;
    std::vector<char> piece(size_t(std::min(present_, kBlockRecords * kBlocksPerRead)) * h.recordLength);
    std::uint32_t done = 0;
    while (done < present_) {
        const std::uint32_t want = std::min(present_ - done, kBlockRecords * kBlocksPerRead);
        const qint64 got = file.readAt(h.recordPos(done + 1), piece.data(), qint64(want) * h.recordLength);
        const auto records = std::uint32_t(got / h.recordLength);
        for (std::uint32_t at = 0; at < records; at += kBlockRecords) {
            const std::uint32_t first = done + at + 1;
            const std::uint32_t last = done + std::min(records, at + kBlockRecords);
            if (!take((first - 1) / kBlockRecords, piece.data() + size_t(at) * h.recordLength, first, last))
                return first - 1;
        }
        done += records;
        if (records < want) break;
    }
    return done;
}

// Each live record gets recordSize bytes: one kind byte per column, then kPackedValue bytes per
// column. Text and blob bytes follow after all the records. The first allocation covers every
// character field at three UTF-8 bytes per byte.
std::shared_ptr<const Snapshot::Block> Snapshot::decodeBlock(const TableFile& file, const char* bytes,
                                                             std::uint32_t first, std::uint32_t last,
                                                             std::uint64_t hash, const Block* previous) {
    const DbfHeader& h = *header_;
    const MemoFile* memo = file.memo();
    auto block = std::make_shared<Block>();
    block->hash = hash;
    size_t live = 0;
    for (std::uint32_t n = first; n <= last; ++n)
        if (bytes[size_t(n - first) * h.recordLength] != layout::kDeleted) ++live;
    const size_t recordSize = packedSize(columns_);
    // Room for the texts behind the records: in UTF-8 a text takes up to
    // three bytes for each of its own; other values make room when needed.
    size_t textBound = 0;
    for (const DbfField& f : h.fields)
        if (f.type == 'C') textBound += 3 * size_t(f.length);
    QByteArray& out = block->bytes;
    out = QByteArray(qsizetype(live * (recordSize + textBound)), Qt::Uninitialized);
    // Only the record area is zeroed; a column that gets no value, such as blank text, keeps zero
    // bytes.
    std::memset(out.data(), 0, live * recordSize);
    size_t used = live * recordSize;  // where the next value's bytes go
    size_t at = 0;                    // where the record being packed starts
    const auto makeRoom = [&](size_t size) {
        // Growth at least doubles the buffer. Values are located by offsets, not pointers, so
        // moving the buffer on a resize does no harm.
        if (size_t(out.size()) < used + size) out.resize(qsizetype(std::max(used + size, size_t(out.size()) * 2)));
    };
    // A value's bytes lie behind the records; the record keeps how far from
    // its own start they lie and how many there are.
    const auto place = [&](size_t column, Cell::Kind kind, size_t from) {
        char* record = out.data() + at;
        record[column] = char(kind);
        // The offset counts from the record's own start. A value placed at 960 for a record at 480
        // stores 480.
        const auto offset = std::uint32_t(from - at);
        const auto size = std::uint32_t(used - from);
        char* value = record + columns_ + kPackedValue * column;
        std::memcpy(value, &offset, sizeof offset);
        std::memcpy(value + sizeof offset, &size, sizeof size);
    };
    const auto append = [&](size_t column, Cell::Kind kind, const char* data, size_t size) {
        makeRoom(size);
        const size_t from = used;
        std::memcpy(out.data() + used, data, size);
        used += size;
        place(column, kind, from);
    };
    for (std::uint32_t n = first; n <= last; ++n) {
        const size_t slot = n - first;
        const char* rec = bytes + slot * h.recordLength;
        block->recordHashes[slot] = std::hash<std::string_view>{}(std::string_view(rec, h.recordLength));
        // A record differs unless the previous block had it with the same deleted state and the
        // same hash. Deleted records are compared too.
        if (noteDiffering_ && !(previous && (previous->live >> slot & 1u) == (*rec != layout::kDeleted) &&
                                previous->recordHashes[slot] == block->recordHashes[slot]))
            differing_.push_back(n);
        if (*rec == layout::kDeleted) continue;
        block->live |= std::uint8_t(1u << slot);
        // A record whose bytes are as the previous block held them keeps
        // its values: after a store only the stored record is decoded.
        if (previous && (previous->live >> slot & 1u) && previous->recordHashes[slot] == block->recordHashes[slot]) {
            // The live bits below the slot count the packed rows before it. With live 0b1011 and
            // slot 3, the count of 0b011 is 2, so the third packed row is used.
            const char* old = previous->bytes.constData() +
                              size_t(std::popcount(unsigned(previous->live) & ((1u << slot) - 1))) * recordSize;
            std::memcpy(out.data() + at, old, recordSize);
            for (size_t column = 0; column < columns_; ++column) {
                const CellView v = cellOfPacked(old, columns_, int(column));
                // Texts and blobs are appended again because their offsets must point into this
                // block's bytes. place overwrites the copied offsets.
                if (v.kind == Cell::Text || v.kind == Cell::Blob) append(column, v.kind, v.data, v.size);
            }
            at += recordSize;
            continue;
        }
        for (size_t column = 0; column < columns_; ++column) {
            const DbfField& f = h.fields[column];
            const char* p = rec + f.offset;
            if (f.type == 'C' && supportedType(f, h.level7)) {
                // Character fields skip decodeField. A blank field leaves the column zeroed, and
                // the text goes from CP1252 straight into the buffer as UTF-8, up to three bytes
                // per character.
                const int length = withoutTrailingBlanks(p, f.length);
                if (length == 0) continue;
                makeRoom(3 * size_t(length));
                const size_t from = used;
                used = size_t(cp1252::writeUtf8(p, length, out.data() + used) - out.constData());
                place(column, Cell::Text, from);
                continue;
            }
            const Cell c = decodeField(f, h.level7, p, memo);
            char* value = out.data() + at + columns_ + kPackedValue * column;
            switch (c.kind) {
                case Cell::Null:
                    // Only the first unreadable value is described.
                    if (unreadable_.isEmpty()) unreadable_ = unreadableFieldText(file.table(), n, h, f, p, memo);
                    break;
                case Cell::Integer:
                    out.data()[at + column] = char(c.kind);
                    std::memcpy(value, &c.i, sizeof c.i);
                    break;
                case Cell::Real:
                    out.data()[at + column] = char(c.kind);
                    std::memcpy(value, &c.d, sizeof c.d);
                    break;
                case Cell::Text:
                case Cell::Blob: append(column, c.kind, c.bytes.constData(), size_t(c.bytes.size())); break;
            }
        }
        at += recordSize;
    }
    // Drops the unused room reserved for texts, then releases the spare capacity.
    out.truncate(qsizetype(used));
    out.squeeze();
    return block;
}

// The tail is whatever lies past the last whole record in the size seen at begin. A short read
// shortens it.
QByteArray Snapshot::readTail(const TableFile& file) const {
    const qint64 at = header_->recordPos(present_ + 1);
    const qint64 size = std::max<qint64>(0, qint64(identity_.st_size) - at);
    QByteArray tail(size, Qt::Uninitialized);
    tail.truncate(file.readAt(at, tail.data(), size));
    return tail;
}

// The file is the same only if the header bytes, every block's hash, the record count and the tail
// all match. A failure to read the header counts as a change.
bool Snapshot::sameContents(const TableFile& file) const {
    try {
        if (file.readHeaderBytes() != head_) return false;
    } catch (const EDatabaseError&) {
        return false;
    }
    bool same = true;
    const std::uint32_t read =
        forEachBlock(file, [&](size_t number, const char* bytes, std::uint32_t first, std::uint32_t last) {
            same = blockHash(bytes, first, last) == blocks_[number]->hash;
            return same;
        });
    return same && read == present_ && readTail(file) == tail_;
}

// A column's index is dropped as soon as one changed row has a different key for that column. Row
// orders are handed to carryOrder.
void Snapshot::keepIndexes(const ChangedRows& changed) {
    for (size_t column = 0; column < columns_; ++column) {
        if (!indexes_[column]) continue;
        for (size_t i = 0; i < changed.rows.size(); ++i)
            if (keyOf(cell(changed.rows[i], int(column))) !=
                keyOf(cellOfPacked(changed.before[i], columns_, int(column)))) {
                indexes_[column].reset();
                break;
            }
    }
    for (std::shared_ptr<const RowOrder>& order : orders_) order = carryOrder(std::move(order), *this, changed);
}

void Snapshot::keepIndexesOf(const Snapshot& previous, const std::vector<size_t>& decodedAgain) {
    ChangedRows changed;
    changed.rows = decodedAgain;
    for (size_t row : decodedAgain) changed.before.push_back(previous.rowData_[row]);
    indexes_ = previous.indexes_;
    orders_ = previous.orders_;
    keepIndexes(changed);
}

// True only for the local file system types listed in racyWindow.
bool Snapshot::stampsHold(const TableFile& file) { return racyWindow(file) == kLocalRacySeconds; }

bool Snapshot::unchangedByIdentity(const TableFile& file) const {
    const struct stat st = file.status();
    // Reads no contents. Inside the racy window, the same times do not prove that the file is the
    // same.
    return sameIdentity(st, identity_) && (stamped_ || !tooRecent(st, verifiedAt_, racySeconds_));
}

bool Snapshot::stillCurrent(const TableFile& file) const { return stillCurrent(file, file.status()); }

// Updates verifiedAt_ and pendingCheck_ even though the method is const. Before checkAt_ the rows
// after our write are trusted; after that, one content comparison settles it. Otherwise the
// contents are read only while the racy window is still open.
bool Snapshot::stillCurrent(const TableFile& file, const struct stat& st) const {
    struct timespec checkedAt = nowRealtime();
    if (!sameIdentity(st, identity_)) return false;
    if (pendingCheck_) {
        if (earlier(checkedAt, checkAt_)) return true;
        if (!sameContents(file)) return false;
        pendingCheck_ = false;
        verifiedAt_ = checkedAt;
        return true;
    }
    if (stamped_ || !tooRecent(st, verifiedAt_, racySeconds_)) return true;
    if (!sameContents(file)) return false;
    verifiedAt_ = checkedAt;
    return true;
}

std::shared_ptr<const RowOrder> Snapshot::rowsInOrder(const std::vector<SortKey>& keys) const {
    for (const std::shared_ptr<const RowOrder>& order : orders_)
        if (order->keys == keys) return order;
    // A handful of orders serve the program's statements; an odd one never crowds them out for long.
    constexpr size_t kOrdersKept = 16;
    // The oldest order is dropped first, and a hit does not move an order forward.
    if (orders_.size() == kOrdersKept) orders_.erase(orders_.begin());
    orders_.push_back(orderAllRows(*this, keys));
    return orders_.back();
}

RowSpan Snapshot::rowsWithKey(int column, const std::string& key) const {
    const auto keyOfRow = [this, column](size_t row) { return keyOf(cell(row, column)); };
    auto& index = indexes_[column];
    // A column's index is built on its first lookup, over every row, using keyOf.
    if (!index) index = std::make_shared<KeyIndex>(recnos_.size(), keyOfRow);
    return index->find(key, keyOfRow);
}

}  // namespace dbase
