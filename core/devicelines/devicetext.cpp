/*
 * Byte helpers for device lines that never fail on short input: 1-based copying, trimming of
 * blanks and control bytes, and strict parsing of a whole number.
 */
#include "core/devicelines/devicetext.h"

#include <limits>

namespace devicelines {

namespace {

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QByteArray copyAt(const QByteArray& text, int position, int count) {
    // A position of 0 or below counts as 1; copyAt("ABC", 2, 5) gives "BC".
    const int start = std::max(position, 1) - 1;
    if (count <= 0 || start >= text.size()) return {};
    return text.mid(start, count);
}

QByteArray trimmed(const QByteArray& text) {
    int begin = 0;
    int end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin))) ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

std::optional<int> wholeNumber(const QByteArray& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-')) negative = text.at(i++) == '-';
    // Empty text, blanks alone or a sign alone give none.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text.at(i))) return std::nullopt;
        value = value * 10 + (text.at(i) - '0');
        // Checked after each digit, so the long long never overflows and "-2147483648" is refused
        // too.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace devicelines
