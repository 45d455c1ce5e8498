/*
 * Implements the german SQLite collation: FoldedText walks each UTF-8 text and maps every
 * character through foldSlow, cached for Latin-1, to one or two case-folded base letters.
 * compareTexts compares these letter streams first and, only when they agree, the raw bytes and
 * lengths. registerTextCollation hands collate to SQLite under kTextCollation.
 */
#include "platform/dbase/collation.h"

#include <sqlite3.h>
#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace dbase {

namespace {

// What one character counts as when sorting: up to two letters.
struct Folded {
    char32_t first = 0, second = 0;
};

Folded foldSlow(char32_t c) {
    // Expanding to two letters makes Straße sort as strasse.
    if (c == 0xDF || c == 0x1E9E) return {U's', U's'};  // ß, ẞ
    if (c == 0xC6 || c == 0xE6) return {U'a', U'e'};    // Æ, æ
    if (c == 0x152 || c == 0x153) return {U'o', U'e'};  // Œ, œ
    char32_t base = c;
    // Only canonical decompositions count: é splits into e plus an accent and keeps the e.
    if (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (!parts.isEmpty()) base = parts.front().unicode();
    }
    return {QChar::toCaseFolded(base), 0};
}

// The characters of Latin-1 folded once; everything above is rare in names.
const std::array<Folded, 256>& latin1() {
    static const std::array<Folded, 256> table = [] {
        std::array<Folded, 256> t{};
        for (char32_t c = 0; c < 256; ++c) t[c] = foldSlow(c);
        return t;
    }();
    return table;
}

// Walks a UTF-8 text as the sequence of its folded letters.
class FoldedText {
  public:
    FoldedText(const char* text, int length) : p_(reinterpret_cast<const unsigned char*>(text)), end_(p_ + length) {}

    // 0 at the end.
    char32_t next() {
        // The second letter of a two-letter fold comes out on the next call, so ß yields s, then
        // s.
        if (pending_) return std::exchange(pending_, 0);
        if (p_ >= end_) return 0;
        const char32_t c = decode();
        const Folded f = c < 256 ? latin1()[c] : foldSlow(c);
        pending_ = f.second;
        // For c == 0 this returns 0, so an embedded NUL ends the walk early and the byte
        // comparison decides.
        return f.first ? f.first : c;
    }

  private:
    char32_t decode() {
        const unsigned char lead = *p_++;
        if (lead < 0x80) return lead;
        // For C3 A4: extra is 1, c starts as 0x03 and becomes (0x03 << 6) | 0x24 = 0xE4, ä. A
        // stray continuation byte gets extra 0 and keeps its low six bits.
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3F >> extra);
        // A sequence cut short by the end or a non-continuation byte yields the bits gathered so
        // far and leaves that byte for the next call.
        for (; extra > 0 && p_ < end_ && (*p_ & 0xC0) == 0x80; --extra) c = (c << 6) | (*p_++ & 0x3F);
        return c;
    }

    const unsigned char* p_;
    const unsigned char* end_;
    char32_t pending_ = 0;
};

int collate(void*, int aLength, const void* a, int bLength, const void* b) {
    return compareTexts(static_cast<const char*>(a), aLength, static_cast<const char*>(b), bLength);
}

}  // namespace

int compareTexts(const char* a, int aLength, const char* b, int bLength) {
    FoldedText x(a, aLength), y(b, bLength);
    for (;;) {
        const char32_t cx = x.next(), cy = y.next();
        if (cx != cy) return cx < cy ? -1 : 1;
        if (cx == 0) break;
    }
    // Reached only when both walks ended together; the bytes then break the tie, so Müller sorts
    // before müller and only byte-equal texts return 0.
    const int shorter = std::min(aLength, bLength);
    const int common = shorter > 0 ? std::memcmp(a, b, size_t(shorter)) : 0;
    if (common != 0) return common;
    return aLength == bLength ? 0 : aLength < bLength ? -1 : 1;
}

int compareTexts(const QByteArray& a, const QByteArray& b) {
    return compareTexts(a.constData(), int(a.size()), b.constData(), int(b.size()));
}

void registerTextCollation(sqlite3* db) {
    // The return code is not checked; the null user pointer reaches collate as its unused first
    // argument.
    sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}

}  // namespace dbase
