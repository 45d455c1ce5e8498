#include "platform/dbase/keyindex.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace dbase {

namespace {

std::uint64_t hashOf(const std::string& key) { return std::hash<std::string>{}(key); }

}  // namespace

KeyIndex::KeyIndex(size_t rowCount, const std::function<std::string(size_t row)>& keyOfRow) {
    std::unordered_map<std::string, std::vector<int>> groups;
    for (size_t row = 0; row < rowCount; ++row) {
        std::string key = keyOfRow(row);
        if (!key.empty()) groups[std::move(key)].push_back(int(row));
    }
    size_t size = 16;
    while (size < groups.size() * 2) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    for (const auto& [key, rows] : groups) {
        const std::uint64_t hash = hashOf(key);
        size_t i = hash & mask_;
        while (slots_[i].count) i = (i + 1) & mask_;
        Slot& slot = slots_[i];
        slot.hash = hash;
        slot.count = int(rows.size());
        slot.keyLength = std::uint8_t(std::min(key.size(), kShortKey + 1));
        if (key.size() <= kShortKey) memcpy(slot.key, key.data(), key.size());
        if (rows.size() == 1) {
            slot.first = rows.front();
        } else {
            slot.first = int(rows_.size());
            rows_.insert(rows_.end(), rows.begin(), rows.end());
        }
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
