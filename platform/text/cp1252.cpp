/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, and from those bytes straight to
 * UTF-8. toUnit and toByte hold the whole mapping: bytes outside 0x80..0x9F equal their code
 * point, and the 32 bytes inside that range are looked up in highControls. The append variants
 * size the output for the worst case, write through a raw pointer and then truncate to what was
 * written. encode and toUtf8 wrap them.
 */
#include "platform/text/cp1252.h"

#include <array>

namespace cp1252 {

namespace {

// 0x80..0x9F; every other byte equals its Unicode code point.
constexpr std::array<char16_t, 32> highControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnit(unsigned char byte) { return (byte >= 0x80 && byte < 0xA0) ? highControls[byte - 0x80] : byte; }

char toByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == unit) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray encode(const QString& text) {
    QByteArray bytes;
    appendEncoded(text, bytes);
    return bytes;
}

void appendEncoded(QStringView text, QByteArray& out) {
    // Written in place: a pair of surrogates gives one byte, so the text's
    // length is the most it takes.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    const auto* unit = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* const end = unit + text.size();
    char* next = out.data() + start;
    for (; unit != end; ++unit) {
        const char16_t c = *unit;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *next++ = static_cast<char>(c);
        } else if (QChar::isSurrogate(c)) {
            // A valid high/low pair is stepped over as one unit and yields a single '?'; a lone
            // surrogate also yields one '?'.
            if (QChar::isHighSurrogate(c) && unit + 1 != end && QChar::isLowSurrogate(unit[1])) ++unit;
            *next++ = '?';
        } else {
            *next++ = toByte(c);
        }
    }
    out.truncate(next - out.constData());
}

QString decode(const char* data, qsizetype size) {
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) out[i] = QChar(toUnit(static_cast<unsigned char>(data[i])));
    return text;
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QByteArray toUtf8(const char* data, qsizetype size) {
    QByteArray out;
    appendUtf8(data, size, out);
    return out;
}

void appendUtf8(const char* data, qsizetype size, QByteArray& out) {
    const qsizetype start = out.size();
    // Each input byte needs at most three UTF-8 bytes, because every unit toUnit returns is below
    // 0x10000.
    out.resize(start + 3 * size);
    out.truncate(writeUtf8(data, size, out.data() + start) - out.constData());
}

char* writeUtf8(const char* data, qsizetype size, char* out) {
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte < 0x80) {
            *out++ = char(byte);
            continue;
        }
        const char16_t unit = toUnit(byte);
        // Units below 0x800 take two bytes and the rest take three; byte 0xE4 becomes 0xC3 (0xC0 |
        // 0xE4 >> 6) and then 0xA4 (0x80 | 0x24).
        if (unit < 0x800) {
            *out++ = char(0xC0 | (unit >> 6));
        } else {
            *out++ = char(0xE0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (unit & 0x3F));
    }
    return out;
}

}  // namespace cp1252
