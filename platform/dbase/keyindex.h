#pragma once
// The rows of one column grouped by stored value, for equality lookups of
// joins: an open-addressing table of key hashes pointing into the row
// numbers of each value, stored one value after another. One lookup touches
// a slot and its run of row numbers instead of chasing map nodes; a short
// key (every number, most codes) is kept in its slot and a value held by
// one row keeps that row there too, so such a lookup touches nothing else.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dbase {

struct RowSpan {
    const int* rows = nullptr;
    size_t count = 0;
};

class KeyIndex {
  public:
    // keyOfRow gives each row's key; rows with an empty key are left out.
    KeyIndex(size_t rowCount, const std::function<std::string(size_t row)>& keyOfRow);
    // The rows holding the key, in row order; empty when none. For a key
    // too long for its slot keyOfRow is asked for the key of one row per
    // candidate, so that two keys sharing a hash are still told apart.
    RowSpan find(const std::string& key, const std::function<std::string(size_t row)>& keyOfRow) const;

  private:
    static constexpr size_t kShortKey = 15;
    struct Slot {
        std::uint64_t hash = 0;
        int first = 0;  // into rows_, or the one row when count is 1
        int count = 0;  // 0: free
        std::uint8_t keyLength = 0;
        char key[kShortKey] = {};  // the whole key when keyLength is not above kShortKey
    };
    std::vector<Slot> slots_;
    std::vector<int> rows_;
    size_t mask_ = 0;
};

}  // namespace dbase
