#pragma once
// The decoded rows of one table as they were at one moment, shared by the
// cursors that read them, and the check whether they are still the file's.

#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/keyindex.h"
#include "platform/dbase/roworder.h"
#include "platform/dbase/tablefile.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dbase {

// A decoded record as the cache keeps it, in 9 bytes a field: the kind of
// each value, then each value in 8 bytes (a number; or for a text or blob,
// where its bytes lie from the record's start and how many there are,
// trailing blanks left out). A record then costs about what its file
// holds, not 16 bytes a field and more whatever the field's width.
inline constexpr size_t kPackedValue = 8;
inline size_t packedSize(size_t columns) { return columns * (1 + kPackedValue); }
inline CellView cellOfPacked(const char* record, size_t columns, int column) {
    CellView v;
    v.kind = Cell::Kind(record[column]);
    const char* value = record + columns + kPackedValue * size_t(column);
    switch (v.kind) {
        case Cell::Integer: std::memcpy(&v.i, value, sizeof v.i); break;
        case Cell::Real: std::memcpy(&v.d, value, sizeof v.d); break;
        case Cell::Text:
        case Cell::Blob: {
            std::uint32_t at = 0;
            std::memcpy(&at, value, sizeof at);
            std::memcpy(&v.size, value + sizeof at, sizeof v.size);
            v.data = record + at;
            break;
        }
        case Cell::Null: break;
    }
    return v;
}

class Snapshot {
  public:
    // Reads the whole file and decodes the records that differ from `previous`
    // (all of them without one); throws when its layout is no longer `expected`.
    // `stamp`: the modification time our own last write left (see
    // TableFile::stampModified); a file that still shows it has not been
    // written since.
    static std::shared_ptr<const Snapshot> load(const TableFile& file, const DbfHeader& expected,
                                                const Snapshot* previous = nullptr,
                                                const std::optional<struct timespec>& stamp = std::nullopt);

    // The snapshot after our own write of `records` (their numbers, appended
    // ones too) to a file that held `previous` right before it: reads the
    // header, the blocks of those records and the end of the file again and
    // keeps every other block. A change another program made while we wrote
    // would hide behind our stamp, so the contents are compared with the file
    // once more at the first look a moment later. Loads the whole file when
    // the file does not show our stamp. A previous snapshot that nothing
    // else holds (no statement reads it) hands over its rows, blocks,
    // indexes and orders instead of having them copied, and is left empty:
    // after a store the work is that of the stored records, not of the day.
    // `status`: the file's status, when the statement has just taken it.
    static std::shared_ptr<const Snapshot> afterOwnWrite(const TableFile& file, const DbfHeader& expected,
                                                         std::shared_ptr<const Snapshot> previous,
                                                         const std::vector<std::uint32_t>& records,
                                                         const std::optional<struct timespec>& stamp,
                                                         const std::optional<struct stat>& status = std::nullopt);

    // Whether the file is as this snapshot shows it, told by its size, times
    // and identity alone (without comparing contents).
    bool unchangedByIdentity(const TableFile& file) const;

    // Whether a stamp of the modification time (TableFile::stampModified)
    // tells every later write apart on this file's file system: a local one,
    // stamped by this machine's clock.
    static bool stampsHold(const TableFile& file);

    // Whether this snapshot still shows the file. Looks at size, times and
    // identity; while the modification time is too recent to tell a later
    // change apart (a coarse clock, a network share) and is not our own
    // stamp, compares the contents.
    bool stillCurrent(const TableFile& file) const;
    // The same with the file's status just taken.
    bool stillCurrent(const TableFile& file, const struct stat& now) const;

    const DbfHeader& header() const { return *header_; }
    // The header's bytes as the snapshot read them.
    const QByteArray& headerBytes() const { return head_; }
    // Changes whenever the records a snapshot holds differ from the
    // previous snapshot's: the same number for the same contents.
    std::uint64_t generation() const { return generation_; }
    // The first number field that holds no number, as a German text ("" when none).
    const QString& unreadableValue() const { return unreadable_; }
    size_t rowCount() const { return recnos_.size(); }
    size_t columnCount() const { return columns_; }
    std::uint32_t recno(size_t row) const { return recnos_[row]; }
    CellView cell(size_t row, int column) const { return cellOfPacked(rowData_[row], columns_, column); }

    // Rows whose column holds the key (see keyOf), in record order; built on first use.
    RowSpan rowsWithKey(int column, const std::string& key) const;
    // Every row in the order of the keys; built on first use.
    std::shared_ptr<const RowOrder> rowsInOrder(const std::vector<SortKey>& keys) const;

  private:
    struct Block;
    // Small blocks: after a store the stored record's block is decoded again.
    static constexpr std::uint32_t kBlockRecords = 8;
    static_assert(kBlockRecords <= 8, "a block's live records are bits of one byte");
    using BlockReader = std::function<bool(size_t block, const char* bytes, std::uint32_t first, std::uint32_t last)>;
    // Reads the counted records in large pieces and hands each block's
    // bytes to `take` until it returns false; returns how many records were
    // read (fewer when the file ends early).
    std::uint32_t forEachBlock(const TableFile& file, const BlockReader& take) const;
    // `hash`: the block's blockHash, which the caller has at hand.
    // `previous`: the block of the same records in the previous snapshot,
    // whose values its unchanged records keep.
    std::shared_ptr<const Block> decodeBlock(const TableFile& file, const char* bytes, std::uint32_t first,
                                             std::uint32_t last, std::uint64_t hash, const Block* previous = nullptr);
    std::uint64_t blockHash(const char* bytes, std::uint32_t first, std::uint32_t last) const;
    // Same header length, record length and columns: blocks can be shared.
    bool sameShape(const Snapshot& other) const;
    QByteArray readTail(const TableFile& file) const;
    // Starts a snapshot of the file as it is now: identity, header, records counted.
    static std::shared_ptr<Snapshot> begin(const TableFile& file, const DbfHeader& expected, const Snapshot* previous,
                                           const std::optional<struct timespec>& stamp,
                                           const std::optional<struct stat>& status = std::nullopt);
    // The block's live records become rows; with `decodedAgain`, their row
    // numbers are noted there too (rows whose cells were decoded anew).
    void addRows(const Block& block, const char* bytes, std::uint32_t first, std::uint32_t last,
                 std::vector<size_t>* decodedAgain = nullptr);
    // After records were rewritten in place: the previous snapshot's rows
    // with the blocks numbered `written` read and decoded anew; the rows
    // decoded anew go to `changed`, the blocks they were in to `replaced`
    // (which keeps their former values readable). False, with `previous`
    // as it was, when a written block gained or lost a live record.
    bool replaceBlocks(const TableFile& file, const std::shared_ptr<const Snapshot>& previous,
                       const std::vector<size_t>& written, ChangedRows* changed,
                       std::vector<std::shared_ptr<const Block>>* replaced);
    // After any write of ours: the previous snapshot's blocks where they
    // were not written, the others read and decoded anew. False when the
    // file ended early.
    bool rebuildBlocks(const TableFile& file, const Snapshot& previous, const std::vector<size_t>& written,
                       std::vector<size_t>* decodedAgain);
    // The bytes of the records first to last; false when the file ends before.
    bool readBlock(const TableFile& file, std::uint32_t first, std::uint32_t last, std::vector<char>* bytes) const;
    bool sameContents(const TableFile& file) const;
    // The indexes and orders this snapshot took from the previous one of
    // the same records, where the `changed` rows may hold other values now:
    // an index stays while their keys do, an order moves them.
    void keepIndexes(const ChangedRows& changed);
    // Takes the previous snapshot's indexes and orders, and keeps them for
    // the rows decoded anew (see keepIndexes).
    void keepIndexesOf(const Snapshot& previous, const std::vector<size_t>& decodedAgain);

    // Shared with the next snapshot while the header bytes stay the same.
    std::shared_ptr<const DbfHeader> header_;
    std::uint64_t generation_ = 0;
    // The bytes around the records, kept as they are; the records
    // themselves are compared by the hash of each block.
    QByteArray head_;
    QByteArray tail_;
    struct stat identity_ {};
    mutable struct timespec verifiedAt_ {};
    double racySeconds_ = 0;
    bool stamped_ = false;  // the file shows the stamp of our own last write
    // Kept blocks after our own write: compared with the file at the first look from checkAt_ on.
    mutable bool pendingCheck_ = false;
    struct timespec checkAt_ {};
    QString unreadable_;
    // While the snapshot after our own write is built: the records decoded
    // whose bytes or deletion mark differ from the previous snapshot's.
    bool noteDiffering_ = false;
    std::vector<std::uint32_t> differing_;
    size_t columns_ = 0;
    std::uint32_t present_ = 0;  // whole records the file held
    std::vector<std::uint32_t> recnos_;
    // The decoded records in blocks of a fixed run of record numbers: a
    // block whose bytes are as they were is shared with the next snapshot,
    // so that after a store only the stored record's block is decoded
    // again, not the whole day. A block is one buffer: its live records
    // packed (see cellOfPacked), then their texts one after another, so
    // that the texts of a record share a cache line or two when a join
    // reads them.
    struct Block {
        QByteArray bytes;
        std::uint64_t hash = 0;                                   // of the block's record bytes
        std::array<std::uint64_t, kBlockRecords> recordHashes{};  // of each record's bytes
        std::uint8_t live = 0;                                    // bit i: the block's record i is not deleted
    };
    std::vector<std::shared_ptr<const Block>> blocks_;
    std::vector<const char*> rowData_;  // each row's packed record, in its block
    // An index stays with the next snapshot when the records are the same
    // and none of the changed ones has another key in its column.
    mutable std::vector<std::shared_ptr<const KeyIndex>> indexes_;
    // The orders asked for, carried to the next snapshot of the same
    // records with the changed rows moved (see carryOrder).
    mutable std::vector<std::shared_ptr<const RowOrder>> orders_;
};

// Hash key of a stored value: numbers by their double value, text by its
// bytes; empty for NULL (never equal to anything).
std::string keyOf(const CellView& cell);
// Decodes one record into cells; memo fields read from `memo`.
std::vector<Cell> decodeRecord(const DbfHeader& h, const char* record, const MemoFile* memo);

}  // namespace dbase
