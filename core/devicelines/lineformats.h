#pragma once
// The finish lines of the three timing device families and the time text
// each gives ("01:23,45"). A line is decoded as it arrived, carriage return
// and anything after it included where the format says so.

#include <QByteArray>
#include <optional>

namespace devicelines {

// A time of this text is never listed.
inline const QByteArray zeroTime = QByteArrayLiteral("00:00,00");

// ALGE S4: the text before the first carriage return.
struct AlgeS4Line {
    bool finish = false;  // character 1 is not a blank and characters 6-7 are "SZ"
    QByteArray time;      // characters 13-20, "." replaced by ",", trimmed
    bool listed = false;  // a finish whose time, before trimming, is not zeroTime
};
AlgeS4Line decodeAlgeS4(const QByteArray& line);

// HEUER 502: the whole receive buffer.
struct Heuer502Line {
    std::optional<int> channel;  // characters 2-5; none when they are no whole number
    bool finish = false;         // a channel above 1
    QByteArray time;             // characters 8-9 ":" 10-11 "," 12-13
    bool listed = false;
};
Heuer502Line decodeHeuer502(const QByteArray& buffer);

// HEUER CP 520/540/545: the whole receive buffer, trimmed.
struct HeuerCp520Line {
    QByteArray text;      // the trimmed buffer, as the logs keep it
    bool finish = false;  // the trimmed buffer begins with "T"
    QByteArray time;      // characters 17-27 of it, trimmed and normalised
    bool listed = false;
};
HeuerCp520Line decodeHeuerCp520(const QByteArray& buffer);

// The CP 520's time field brought to minutes, colon, seconds, comma and
// hundredths: "5.23" -> "00:05,23", "1:23.45" -> "01:23,45".
QByteArray normaliseCp520Time(const QByteArray& field);

}  // namespace devicelines
