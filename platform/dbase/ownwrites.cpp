#include "platform/dbase/ownwrites.h"

#include "platform/dbase/database.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace dbase {

namespace {

// A store writes a record or two; a bulk change writes far more, and a
// list then reads its table again anyway.
constexpr size_t kStepsKept = 512;
constexpr size_t kRecordsKept = 8192;

struct Step {
    std::uint64_t before = 0;
    std::vector<std::uint32_t> records;
};

// Generations are numbered over all tables and connections of the
// program, so one log serves them all: a step leads from one generation of
// a table to the next of the same table.
struct WriteLog {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, Step> byAfter;
    std::deque<std::uint64_t> order;  // oldest first
    size_t records = 0;

    void dropOldest() {
        const auto step = byAfter.find(order.front());
        records -= step->second.records.size();
        byAfter.erase(step);
        order.pop_front();
    }
};

WriteLog& writeLog() {
    static WriteLog log;
    return log;
}

}  // namespace

void noteOwnWrite(std::uint64_t before, std::uint64_t after, std::vector<std::uint32_t> records) {
    WriteLog& log = writeLog();
    const std::lock_guard lock(log.mutex);
    if (records.size() > kRecordsKept || log.byAfter.contains(after)) return;
    while (!log.order.empty() && (log.order.size() >= kStepsKept || log.records + records.size() > kRecordsKept))
        log.dropOldest();
    log.records += records.size();
    log.byAfter.emplace(after, Step{before, std::move(records)});
    log.order.push_back(after);
}

std::optional<std::vector<std::uint32_t>> recordsWrittenSince(qint64 since, qint64 now) {
    WriteLog& log = writeLog();
    const std::lock_guard lock(log.mutex);
    std::vector<std::uint32_t> records;
    // Back from now, step by step: a generation no own write led to is
    // where the log does not know what changed.
    for (auto at = std::uint64_t(now); at != std::uint64_t(since);) {
        const auto step = log.byAfter.find(at);
        if (step == log.byAfter.end() || qint64(at) < since) return std::nullopt;
        records.insert(records.end(), step->second.records.begin(), step->second.records.end());
        at = step->second.before;
    }
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

}  // namespace dbase
