#pragma once
// The finish lines of the three timing device families and the time text
// each gives ("01:23,45"). A line is decoded as it arrived, carriage return
// and anything after it included where the format says so.

#include <QByteArray>
#include <optional>

namespace devicelines {

// A time of this text is never listed.
inline const QByteArray zeroTime = QByteArrayLiteral("00:00,00");

// Whether a decoded time is one a run can take: one or two digits of
// minutes, ":", seconds from 00 to 59, ",", two digits of hundredths. A
// finish line whose time is not ("99:99,99", garbage minutes, a line cut
// short) lists nothing.
bool isDeviceTime(const QByteArray& time);

// ALGE S4: the text before the first carriage return.
struct AlgeS4Line {
    bool finish = false;  // character 1 is not a blank and characters 6-7 are "SZ"
    QByteArray time;      // characters 13-20, "." replaced by ",", trimmed
    bool listed = false;  // a finish with a device time that, before trimming, is not zeroTime
};
AlgeS4Line decodeAlgeS4(const QByteArray& line);

// HEUER 502: the whole receive buffer.
struct Heuer502Line {
    std::optional<int> channel;  // characters 2-5; none when they are no whole number
    bool finish = false;         // a channel above 1
    QByteArray time;             // characters 8-9 ":" 10-11 "," 12-13
    bool listed = false;         // a finish with a device time that is not zeroTime
};
Heuer502Line decodeHeuer502(const QByteArray& buffer);

// HEUER CP 520/540/545: the whole receive buffer, trimmed.
struct HeuerCp520Line {
    QByteArray text;      // the trimmed buffer, as the logs keep it
    bool finish = false;  // the trimmed buffer begins with "T"
    QByteArray time;      // characters 17-27 of it, trimmed and normalised
    bool listed = false;  // a finish with a device time that is not zeroTime
};
HeuerCp520Line decodeHeuerCp520(const QByteArray& buffer);

// The CP 520's time field brought to minutes, colon, seconds, comma and
// hundredths: "5.23" -> "00:05,23", "1:23.45" -> "01:23,45".
QByteArray normaliseCp520Time(const QByteArray& field);

// What arrived up to a line end, split where the device's line begins:
// noise (a stray byte, the rest of a line whose end was lost) comes before
// it and must not shift the positions the line is decoded by. The line
// begins at the first position from which it decodes as a finish with a
// device time; without one the text is decoded as it came (a line that is
// no finish, or a finish whose time is bad and is reported as such). Only
// the last longestLine characters can hold the line.
struct NoisyLine {
    QByteArray noise;
    QByteArray line;
};
inline constexpr int longestLine = 128;
NoisyLine splitAlgeS4(const QByteArray& received);
NoisyLine splitHeuer502(const QByteArray& received);
NoisyLine splitHeuerCp520(const QByteArray& received);

}  // namespace devicelines
