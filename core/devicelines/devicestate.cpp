/*
 * Keeps the global receive buffer and cuts it into device lines. takeLine takes a line through its
 * carriage return and drops the line feeds after it; cutPendingNoise bounds a buffer with no line
 * end; noiseText formats what was cut for the log; and currentRun reads the run-state label.
 */
#include "core/devicelines/devicestate.h"

#include "core/devicelines/lineformats.h"

#include <QLatin1String>
#include <algorithm>

QByteArray pub_empfangspuffer;

namespace devicelines {

void resetReceiveBuffer() { pub_empfangspuffer.clear(); }

bool isAlgeS4(const QString& uhrtyp) { return uhrtyp == algeS4Type; }

bool isStartImpulse(const QByteArray& buffer) { return buffer.startsWith('A'); }

std::optional<QByteArray> takeLine(QByteArray& buffer) {
    // E.g. "12\r\nAB": the line is "12\r" and the buffer left is "AB".
    const qsizetype carriageReturn = buffer.indexOf('\r');
    if (carriageReturn < 0) return std::nullopt;
    QByteArray line = buffer.left(carriageReturn + 1);
    buffer.remove(0, carriageReturn + 1);
    dropLeadingLineFeeds(buffer);
    return line;
}

void dropLeadingLineFeeds(QByteArray& buffer) {
    qsizetype feeds = 0;
    while (feeds < buffer.size() && buffer.at(feeds) == '\n') ++feeds;
    buffer.remove(0, feeds);
}

bool bringsLineText(const QByteArray& received) {
    return std::any_of(received.begin(), received.end(), [](char c) { return c != '\r' && c != '\n'; });
}

QByteArray cutPendingNoise(QByteArray& buffer) {
    // With 5000 bytes and no carriage return, 4872 are cut and the last 128 stay; a buffer holding
    // a carriage return is left whole, however long.
    if (buffer.size() <= longestPending || buffer.contains('\r')) return {};
    const QByteArray noise = buffer.left(buffer.size() - longestLine);
    buffer.remove(0, noise.size());
    return noise;
}

QString noiseText(const QByteArray& noise) {
    constexpr int shown = 60;
    QString text;
    for (const char c : noise.left(shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127)
            text += QStringLiteral("<%1>").arg(byte, 2, 16, QLatin1Char('0'));
        else
            text += QChar(byte < 128 ? byte : u'?');
    }
    if (noise.size() > shown) text += QStringLiteral("...");
    return QStringLiteral("%1 Störzeichen: %2").arg(noise.size()).arg(text);
}

CurrentRun currentRun(const QString& runStateLabel) {
    // Tested before trimming, so "Trainingslauf" matches; the trimmed comparisons accept the
    // padded "Lauf 1 ".
    if (runStateLabel.startsWith('T')) return CurrentRun::training;
    const QString run = runStateLabel.trimmed();
    if (run == QLatin1String("Lauf 1")) return CurrentRun::run1;
    if (run == QLatin1String("Lauf 2")) return CurrentRun::run2;
    return CurrentRun::none;
}

}  // namespace devicelines
