#include "platform/dbase/keyindex.h"

#include <algorithm>
#include <cstring>

namespace dbase {

namespace {

std::uint64_t hashOf(const std::string& key) { return std::hash<std::string>{}(key); }

}  // namespace

KeyIndex::KeyIndex(size_t rowCount, const std::function<std::string(size_t row)>& keyOfRow) {
    // Straight into the slots, without a map of groups: a slot counts the
    // rows of its key first; the rows of keys held more than once are then
    // laid out one key after another, in row order.
    // At most four slots of five taken: the drivers' numbers of a large day
    // would otherwise hold several megabytes of empty slots.
    size_t size = 16;
    while (size < rowCount + rowCount / 4) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    std::vector<std::uint32_t> slotOfRow(rowCount, std::uint32_t(-1));
    for (size_t row = 0; row < rowCount; ++row) {
        const std::string key = keyOfRow(row);
        if (key.empty()) continue;
        const std::uint64_t hash = hashOf(key);
        const bool shortKey = key.size() <= kShortKey;
        size_t i = hash & mask_;
        for (; slots_[i].count; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.hash != hash) continue;
            const bool same = shortKey ? slot.keyLength == key.size() && memcmp(slot.key, key.data(), key.size()) == 0
                                       : slot.keyLength > kShortKey && keyOfRow(size_t(slot.first)) == key;
            if (same) break;
        }
        Slot& slot = slots_[i];
        if (slot.count == 0) {
            slot.hash = hash;
            slot.first = int(row);
            slot.keyLength = std::uint8_t(std::min(key.size(), kShortKey + 1));
            if (shortKey) memcpy(slot.key, key.data(), key.size());
        }
        ++slot.count;
        slotOfRow[row] = std::uint32_t(i);
    }
    std::vector<int> filled(size, 0);
    for (size_t row = 0; row < rowCount; ++row) {
        if (slotOfRow[row] == std::uint32_t(-1)) continue;
        Slot& slot = slots_[slotOfRow[row]];
        if (slot.count == 1) continue;
        int& done = filled[slotOfRow[row]];
        if (done == 0) {
            slot.first = int(rows_.size());
            rows_.resize(rows_.size() + size_t(slot.count));
        }
        rows_[size_t(slot.first + done++)] = int(row);
    }
}

RowSpan KeyIndex::find(const std::string& key, const std::function<std::string(size_t row)>& keyOfRow) const {
    const std::uint64_t hash = hashOf(key);
    const bool shortKey = key.size() <= kShortKey;
    for (size_t i = hash & mask_; slots_[i].count; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.hash != hash) continue;
        const int* rows = slot.count == 1 ? &slot.first : rows_.data() + slot.first;
        const bool same = shortKey ? slot.keyLength == key.size() && memcmp(slot.key, key.data(), key.size()) == 0
                                   : slot.keyLength > kShortKey && keyOfRow(size_t(rows[0])) == key;
        if (same) return {rows, size_t(slot.count)};
    }
    return {};
}

}  // namespace dbase
