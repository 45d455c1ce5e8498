#pragma once
// The rows a list's statement gave, each with the participant's record and
// the values it is ordered by, so that after our own writes only the
// written records are read again (platform/dbase/database.h,
// recordsWrittenSince) and their rows merged in where the statement puts
// them. Rows of equal values come in record order, as the table hands a
// statement its ordered rows; the rows of one record (one for each row a
// join meets) in the order they were read.

#include "platform/dbase/database.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lists {

// Where a row stands: its order values as the statement compares them
// (NULL before every number), then its record.
struct RowPlace {
    std::vector<double> values;
    std::uint32_t record = 0;
    bool operator<(const RowPlace& other) const {
        return values != other.values ? values < other.values : record < other.record;
    }
};

// An order value read from a field: NULL before every number.
inline double orderValue(const dbase::TField& field) {
    return field.IsNull() ? -std::numeric_limits<double>::infinity() : field.AsFloat();
}

// Opens `sql` once for each record (its parameter :satz; `bind` sets the
// others) and hands each row to `take`; false when reading failed.
bool forEachRowOfRecords(dbase::TQuery& query, const QString& sql, const std::vector<std::uint32_t>& records,
                         const std::function<void(dbase::TQuery&)>& bind,
                         const std::function<void(dbase::TQuery&)>& take);

template <class Row>
class KeptRows {
  public:
    struct Kept {
        RowPlace place;
        Row row;
    };

    // Past this many records to read again, reading all is as quick.
    static constexpr size_t kMostRecordsReadAgain = 64;

    // The records to read again to bring the rows to generation `now` of
    // their table; nothing when every row must be read.
    std::optional<std::vector<std::uint32_t>> recordsToRead(std::optional<qint64> now) const {
        if (!generation_ || !now) return std::nullopt;
        std::optional<std::vector<std::uint32_t>> records = dbase::recordsWrittenSince(*generation_, *now);
        if (records && records->size() > kMostRecordsReadAgain) return std::nullopt;
        return records;
    }

    // A full read starts: the rows kept so far go, and the rows added count
    // as generation `now` once finished.
    void startFull() {
        generation_.reset();
        rows_.clear();
    }
    void add(RowPlace place, Row row) { rows_.push_back({std::move(place), std::move(row)}); }
    void finishFull(std::optional<qint64> now) { generation_ = now; }

    // The rows of `records` as read again at generation `now` (in any order
    // of records, each record's rows in the order read) replace theirs.
    void replace(const std::vector<std::uint32_t>& records, std::vector<Kept> fresh, qint64 now) {
        const std::unordered_set<std::uint32_t> gone(records.begin(), records.end());
        std::erase_if(rows_, [&](const Kept& k) { return gone.contains(k.place.record); });
        const auto byPlace = [](const Kept& a, const Kept& b) { return a.place < b.place; };
        // Sorted by position, not in place: a record's rows keep their order
        // without moving rows around.
        std::vector<size_t> order(fresh.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return fresh[a].place < fresh[b].place; });
        std::vector<Kept> sorted;
        sorted.reserve(fresh.size());
        for (const size_t i : order) sorted.push_back(std::move(fresh[i]));
        std::vector<Kept> merged;
        merged.reserve(rows_.size() + sorted.size());
        std::merge(std::make_move_iterator(rows_.begin()), std::make_move_iterator(rows_.end()),
                   std::make_move_iterator(sorted.begin()), std::make_move_iterator(sorted.end()),
                   std::back_inserter(merged), byPlace);
        rows_ = std::move(merged);
        generation_ = now;
    }

    // Reads the records again with `sql` (see forEachRowOfRecords; `read`
    // adds the rows a statement's row gives to `fresh`, none for a row the
    // list leaves out) and puts them in place; false, with the rows as they
    // were, when reading failed.
    template <class Read>
    bool readAgain(dbase::TQuery& query, const QString& sql, const std::vector<std::uint32_t>& records, qint64 now,
                   const std::function<void(dbase::TQuery&)>& bind, Read&& read) {
        std::vector<Kept> fresh;
        const bool done = forEachRowOfRecords(query, sql, records, bind, [&](dbase::TQuery& q) { read(q, fresh); });
        if (done) replace(records, std::move(fresh), now);
        return done;
    }

    void forget() {
        generation_.reset();
        rows_.clear();
    }
    const std::vector<Kept>& rows() const { return rows_; }

  private:
    std::optional<qint64> generation_;  // of the rows kept; nothing while they are not whole
    std::vector<Kept> rows_;            // in the statement's order
};

}  // namespace lists
