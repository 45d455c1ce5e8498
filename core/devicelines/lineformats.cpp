/*
 * Decodes the finish lines of the ALGE S4, HEUER 502 and HEUER CP 520 families into a time text
 * and whether it is listed, and checks the time's shape. Each split function finds where a line
 * begins behind noise with its family's decoder, so the decode rules also decide the split.
 */
#include "core/devicelines/lineformats.h"

#include "core/devicelines/devicetext.h"

#include <algorithm>

namespace devicelines {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool digitsAt(const QByteArray& text, int from, int count) {
    for (int i = from; i < from + count; ++i)
        if (i >= text.size() || !isDigit(text.at(i))) return false;
    return true;
}

template <class Line, class Decode>
NoisyLine splitAtLineStart(const QByteArray& received, Decode decode) {
    // The leftmost start that decodes as a finish with a device time wins, keeping the longest
    // line; for 300 bytes, k runs from 172 to 299.
    for (int k = std::max<int>(0, received.size() - longestLine); k < received.size(); ++k) {
        const Line line = decode(received.mid(k));
        if (line.finish && isDeviceTime(line.time)) return {received.left(k), received.mid(k)};
    }
    return {{}, received};
}

}  // namespace

bool isDeviceTime(const QByteArray& time) {
    const int minutes = int(time.indexOf(':'));
    // "1:23,45" and "01:23,45" pass; ":23,45" and "123:45,67" fail here.
    if (minutes < 1 || minutes > 2 || !digitsAt(time, 0, minutes)) return false;
    const QByteArray rest = time.mid(minutes + 1);
    // The seconds' tens digit must be 0 to 5, so "99:99,99" fails at its seconds.
    return rest.size() == 5 && digitsAt(rest, 0, 2) && rest.at(0) <= '5' && rest.at(2) == ',' && digitsAt(rest, 3, 2);
}

NoisyLine splitAlgeS4(const QByteArray& received) { return splitAtLineStart<AlgeS4Line>(received, decodeAlgeS4); }

NoisyLine splitHeuer502(const QByteArray& received) { return splitAtLineStart<Heuer502Line>(received, decodeHeuer502); }

NoisyLine splitHeuerCp520(const QByteArray& received) {
    return splitAtLineStart<HeuerCp520Line>(received, decodeHeuerCp520);
}

AlgeS4Line decodeAlgeS4(const QByteArray& line) {
    AlgeS4Line decoded;
    decoded.finish = !line.isEmpty() && line.at(0) != ' ' && copyAt(line, 6, 2) == "SZ";
    if (!decoded.finish) return decoded;
    const QByteArray raw = copyAt(line, 13, 8).replace('.', ',');
    decoded.time = trimmed(raw);
    decoded.listed = raw != zeroTime && isDeviceTime(decoded.time);
    return decoded;
}

Heuer502Line decodeHeuer502(const QByteArray& buffer) {
    Heuer502Line decoded;
    decoded.channel = wholeNumber(copyAt(buffer, 2, 4));
    decoded.finish = decoded.channel && *decoded.channel > 1;
    if (!decoded.finish) return decoded;
    // Characters 8-13 "012345" give "01:23,45"; a buffer cut short gives a shorter text that fails
    // isDeviceTime.
    decoded.time = copyAt(buffer, 8, 2) + ':' + copyAt(buffer, 10, 2) + ',' + copyAt(buffer, 12, 2);
    decoded.listed = decoded.time != zeroTime && isDeviceTime(decoded.time);
    return decoded;
}

HeuerCp520Line decodeHeuerCp520(const QByteArray& buffer) {
    HeuerCp520Line decoded;
    decoded.text = trimmed(buffer);
    decoded.finish = decoded.text.startsWith('T');
    if (!decoded.finish) return decoded;
    // Positions count in the trimmed text, not in the buffer as it arrived.
    decoded.time = normaliseCp520Time(trimmed(copyAt(decoded.text, 17, 11)));
    decoded.listed = decoded.time != zeroTime && isDeviceTime(decoded.time);
    return decoded;
}

// "5.23" has no colon and under five characters, so it becomes "00:05.23", then "00:05,23".
// "1:23.45" gains a leading 0 and its comma. "12.345" becomes "00:12.345", then "00:12,34", the
// third decimal dropped.
QByteArray normaliseCp520Time(const QByteArray& field) {
    QByteArray t = field;
    // The steps apply one after the other, each to the text the one before left.
    if (!t.contains(':')) t = (t.size() < 5 ? QByteArrayLiteral("00:0") : QByteArrayLiteral("00:")) + t;
    if (t.contains(':') && t.size() < 8) t.prepend('0');
    const int dot = t.indexOf('.');
    if (dot >= 0) t = t.left(dot) + ',' + t.mid(dot + 1, 2);
    return t;
}

}  // namespace devicelines
