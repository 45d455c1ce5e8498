#include "platform/dbase/cp1252.h"

#include <array>

namespace dbase {

namespace {

// 0x80..0x9F; the five unassigned positions keep their C1 control value so
// that whatever another program stored there survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return kHighControls[c - 0x80];
    return c;
}

int toByte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == u) return 0x80 + i;
    return -1;
}

}  // namespace

QString fromCp1252(const char* data, int size) {
    QString out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) out[i] = QChar(toUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QByteArray cp1252ToUtf8(const char* data, int size) {
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i) ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) return QByteArray(data, size);
    return fromCp1252(data, size).toUtf8();
}

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        QChar ch = text[i];
        // A character outside the BMP is one '?', not two.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        int b = toByte(ch.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

}  // namespace dbase
