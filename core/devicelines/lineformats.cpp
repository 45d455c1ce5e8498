#include "core/devicelines/lineformats.h"

#include "core/devicelines/devicetext.h"

namespace devicelines {

AlgeS4Line decodeAlgeS4(const QByteArray& line) {
    AlgeS4Line decoded;
    decoded.finish = !line.isEmpty() && line.at(0) != ' ' && copyAt(line, 6, 2) == "SZ";
    if (!decoded.finish) return decoded;
    const QByteArray raw = copyAt(line, 13, 8).replace('.', ',');
    decoded.listed = raw != zeroTime;
    decoded.time = trimmed(raw);
    return decoded;
}

Heuer502Line decodeHeuer502(const QByteArray& buffer) {
    Heuer502Line decoded;
    decoded.channel = wholeNumber(copyAt(buffer, 2, 4));
    decoded.finish = decoded.channel && *decoded.channel > 1;
    if (!decoded.finish) return decoded;
    decoded.time = copyAt(buffer, 8, 2) + ':' + copyAt(buffer, 10, 2) + ',' + copyAt(buffer, 12, 2);
    decoded.listed = decoded.time != zeroTime;
    return decoded;
}

HeuerCp520Line decodeHeuerCp520(const QByteArray& buffer) {
    HeuerCp520Line decoded;
    decoded.text = trimmed(buffer);
    decoded.finish = decoded.text.startsWith('T');
    if (!decoded.finish) return decoded;
    decoded.time = normaliseCp520Time(trimmed(copyAt(decoded.text, 17, 11)));
    decoded.listed = decoded.time != zeroTime;
    return decoded;
}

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
