#include "platform/dbase/readcache.h"

#include <cstring>
#include <ctime>

namespace dbase {

namespace {

// Longer than any file-system time granularity we meet (FAT/SMB: 2 s).
constexpr long kRacySeconds = 3;

struct timespec nowRealtime() {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

bool sameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           sameTime(a.st_mtim, b.st_mtim) && sameTime(a.st_ctim, b.st_ctim);
}

// A change within the same clock tick as our read would leave the times as they are.
bool tooRecent(const struct stat& st, const struct timespec& verifiedAt) {
    long long age = (long long)(verifiedAt.tv_sec - st.st_mtim.tv_sec) * 1000000000LL + (verifiedAt.tv_nsec - st.st_mtim.tv_nsec);
    return age < kRacySeconds * 1000000000LL;
}

}  // namespace

std::string keyOf(const Cell& c) {
    std::string key;
    if (c.kind == Cell::Integer || c.kind == Cell::Real) {
        double d = c.kind == Cell::Integer ? double(c.i) : c.d;
        if (d == 0) d = 0;  // -0.0 and 0.0 are equal
        key.assign(1, 'n');
        key.append(reinterpret_cast<const char*>(&d), sizeof d);
    } else if (c.kind == Cell::Text) {
        key.assign(1, 't');
        key.append(c.bytes.constData(), c.bytes.size());
    }
    return key;
}

std::vector<Cell> decodeRecord(const DbfHeader& h, const char* record) {
    std::vector<Cell> out;
    out.reserve(h.fields.size());
    for (const DbfField& f : h.fields) out.push_back(decodeField(f, h.level7, record + f.offset));
    return out;
}

std::shared_ptr<const Snapshot> Snapshot::load(const TableFile& file, const DbfHeader& expected) {
    auto s = std::make_shared<Snapshot>();
    s->identity_ = file.status();
    s->verifiedAt_ = nowRealtime();
    s->raw_ = file.readAll();
    s->header_ = parseHeader(s->raw_, file.table());
    if (!s->header_.sameLayout(expected))
        throw EDatabaseError(QStringLiteral("Der Aufbau der Tabelle „%1“ wurde geändert; bitte das Programm neu starten.").arg(file.table()));
    const DbfHeader& h = s->header_;
    s->columns_ = h.fields.size();
    s->indexes_.resize(s->columns_);
    for (std::uint32_t n = 1; n <= h.recordCount; ++n) {
        qint64 pos = h.recordPos(n);
        if (pos + h.recordLength > s->raw_.size()) break;  // count ahead of the data: not there yet
        const char* rec = s->raw_.constData() + pos;
        if (*rec == layout::kDeleted) continue;
        s->recnos_.push_back(n);
        for (const DbfField& f : h.fields) s->cells_.push_back(decodeField(f, h.level7, rec + f.offset));
    }
    return s;
}

bool Snapshot::stillCurrent(const TableFile& file) const {
    struct timespec checkedAt = nowRealtime();
    struct stat st = file.status();
    if (!sameIdentity(st, identity_)) return false;
    if (!tooRecent(st, verifiedAt_)) return true;
    if (file.readAll() != raw_) return false;
    verifiedAt_ = checkedAt;
    return true;
}

const std::vector<int>* Snapshot::rowsWithKey(int column, const std::string& key) const {
    auto& index = indexes_[column];
    if (!index) {
        index = std::make_unique<std::unordered_map<std::string, std::vector<int>>>();
        for (size_t row = 0; row < recnos_.size(); ++row) {
            std::string k = keyOf(cell(row, column));
            if (!k.empty()) (*index)[k].push_back(int(row));
        }
    }
    auto it = index->find(key);
    return it == index->end() ? nullptr : &it->second;
}

}  // namespace dbase
