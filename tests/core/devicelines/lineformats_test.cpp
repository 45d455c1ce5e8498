// The three finish-line formats and the receive-buffer rules, byte by byte.
#include <gtest/gtest.h>

#include "core/devicelines/devicestate.h"
#include "core/devicelines/devicetext.h"
#include "core/devicelines/lineformats.h"

namespace {

using namespace devicelines;

// One line and what decoding it must give. The time uses a comma before the hundredths. listed
// says whether the time goes into the received-times list.
struct AlgeCase {
    const char* line;  // without its carriage return
    bool finish;
    const char* time;
    bool listed;
};

class AlgeS4 : public ::testing::TestWithParam<AlgeCase> {};

TEST_P(AlgeS4, DecodesFinishAndTime) {
    const AlgeCase c = GetParam();
    const AlgeS4Line line = decodeAlgeS4(c.line);
    EXPECT_EQ(line.finish, c.finish);
    EXPECT_EQ(line.time, QByteArray(c.time));
    EXPECT_EQ(line.listed, c.listed);
}

// The cases show that a finish needs "SZ" and a first position that is not blank, and that the
// minutes keep their written padding. Text after the time is ignored, and only the zero time
// written with two minute digits counts as zero. A finish line without a usable time gives an
// empty time and nothing listed.
INSTANTIATE_TEST_SUITE_P(Lines, AlgeS4,
                         ::testing::Values(AlgeCase{"0001 SZ     01:23.45", true, "01:23,45", true},
                                           // minutes are not padded
                                           AlgeCase{"0001 SZ      1:23.45", true, "1:23,45", true},
                                           AlgeCase{"0001 SZ     00:00.00", true, "00:00,00", false},
                                           // the zero test looks at the untrimmed field
                                           AlgeCase{"0001 SZ      0:00.00", true, "0:00,00", true},
                                           AlgeCase{"0001 SZ     01:23.45   000012", true, "01:23,45", true},
                                           AlgeCase{" 001 SZ     01:23.45", false, "", false},
                                           AlgeCase{"0001 ST     01:23.45", false, "", false},
                                           // a line feed left over from CR LF shifts every position
                                           AlgeCase{"\n0001 SZ     01:23.45", false, "", false},
                                           // a finish without a time a run can take lists nothing
                                           AlgeCase{"0001 SZ", true, "", false},
                                           AlgeCase{"0001 SZ     99:99.99", true, "99:99,99", false},
                                           AlgeCase{"", false, "", false}));

// buffer holds the whole received line, carriage return included. channel is empty when the
// channel field is not a whole number.
struct Heuer502Case {
    const char* buffer;
    std::optional<int> channel;
    const char* time;
    bool listed;
};

class Heuer502 : public ::testing::TestWithParam<Heuer502Case> {};

TEST_P(Heuer502, DecodesChannelAndTime) {
    const Heuer502Case c = GetParam();
    const Heuer502Line line = decodeHeuer502(c.buffer);
    EXPECT_EQ(line.channel, c.channel);
    // Only channels above 1 are finishes. Channels 0 and 1 give no time, as the cases show.
    EXPECT_EQ(line.finish, c.channel && *c.channel > 1);
    EXPECT_EQ(line.time, QByteArray(c.time));
    EXPECT_EQ(line.listed, c.listed);
}

// The time field's six digits mmsshh become "mm:ss,hh", so "590799" gives "59:07,99". The digits
// are copied by position without checking them, so a short field carries its CR into the time.
// Such a time, or one with a letter, is then not listed. The channel field may be blank-padded but
// may not contain blanks or letters.
INSTANTIATE_TEST_SUITE_P(Lines, Heuer502,
                         ::testing::Values(Heuer502Case{" 0002  012345\r", 2, "01:23,45", true},
                                           Heuer502Case{" 0017  590799\r", 17, "59:07,99", true},
                                           Heuer502Case{" 0002  000000\r", 2, "00:00,00", false},
                                           Heuer502Case{" 0001  012345\r", 1, "", false},
                                           Heuer502Case{" 0000  012345\r", 0, "", false},
                                           Heuer502Case{"    2  012345\r", 2, "01:23,45", true},
                                           Heuer502Case{" 0002  01\r", 2, "01:\r,", false},
                                           Heuer502Case{" 0002  0x2345\r", 2, "0x:23,45", false},
                                           Heuer502Case{" ABCD  012345\r", std::nullopt, "", false},
                                           Heuer502Case{" 00 2  012345\r", std::nullopt, "", false},
                                           Heuer502Case{"\r", std::nullopt, "", false}));

struct Cp520Case {
    const char* buffer;
    bool finish;
    const char* time;
    bool listed;
};

class HeuerCp520 : public ::testing::TestWithParam<Cp520Case> {};

TEST_P(HeuerCp520, DecodesTrimmedLine) {
    const Cp520Case c = GetParam();
    const HeuerCp520Line line = decodeHeuerCp520(c.buffer);
    EXPECT_EQ(line.finish, c.finish);
    EXPECT_EQ(line.time, QByteArray(c.time));
    EXPECT_EQ(line.listed, c.listed);
}

// The line is trimmed of blanks and control characters before decoding, so positions count from
// its first letter. "T" marks a finish and "S" does not, and a time like "5.23" becomes
// "00:05,23".
INSTANTIATE_TEST_SUITE_P(Lines, HeuerCp520,
                         ::testing::Values(Cp520Case{"T0001 001 00 000    1:23.45\r\n", true, "01:23,45", true},
                                           // positions count in the trimmed line
                                           Cp520Case{"\n  T0001 001 00 000       5.23\r", true, "00:05,23", true},
                                           Cp520Case{"T0001 001 00 000    0:00.00\r", true, "00:00,00", false},
                                           Cp520Case{"S0001 001 00 000    1:23.45\r", false, "", false},
                                           Cp520Case{"T0001 001 00 000   99:99.99\r", true, "99:99,99", false},
                                           Cp520Case{"\r\n", false, "", false}));

TEST(HeuerCp520, TrimmedTextIsKeptForTheLogs) {
    // The trimmed text keeps its inner blanks and drops only the blanks and line ends around it.
    EXPECT_EQ(decodeHeuerCp520("  T0001 001 00 000    1:23.45\r\n").text, "T0001 001 00 000    1:23.45");
}

TEST(HeuerCp520, NormalisesTheTimeField) {
    // Missing or single minutes become "00" or are padded to two digits, and a third decimal is
    // dropped, not rounded. "00:12.345" gives "00:12,34", and "1:05.123" keeps its single minute
    // digit as "1:05,12".
    const std::pair<const char*, const char*> cases[] = {
        {"5.23", "00:05,23"},    {"12.34", "00:12,34"},     {"1:23.45", "01:23,45"},  {"1:05.123", "1:05,12"},
        {"0:00.00", "00:00,00"}, {"00:12.345", "00:12,34"}, {"12:34.56", "12:34,56"},
    };
    for (const auto& [field, expected] : cases) EXPECT_EQ(normaliseCp520Time(field), QByteArray(expected)) << field;
}

TEST(DeviceTime, OnlyTimesARunCanTakeAreDeviceTimes) {
    // A device time is one or two minute digits, seconds below 60, a comma and exactly two
    // hundredths, with nothing after them. "00:00,00" passes here; refusing a zero time is the
    // decoders' listed rule, not this check.
    for (const char* good : {"01:23,45", "1:05,12", "00:00,00", "99:59,99"}) EXPECT_TRUE(isDeviceTime(good)) << good;
    for (const char* bad : {"99:99,99", "01:60,00", "ab:23,45", "01:23.45", "01:23,4", "123:00,00", ":23,45",
                            "1:02:03,45", "01:23,45 ", ""})
        EXPECT_FALSE(isDeviceTime(bad)) << bad;
}

// split cuts a received buffer into noise and line. noise is the expected prefix that is not part
// of the line.
struct NoiseCase {
    const char* name;
    NoisyLine (*split)(const QByteArray&);
    QByteArray received;
    QByteArray noise;
};

// Whatever precedes a device line never shifts the positions it is decoded
// by; a line without noise stays whole.
TEST(NoisyLines, TheLineIsDecodedFromItsOwnStart) {
    const QByteArray cp520 = "T0001 001 00 000    1:23.45\r";
    const QByteArray heuer502 = " 0002  012345\r";
    const QByteArray alge = "0001 SZ     01:23.45   000012";
    // The prefix before the line's real start is noise, including a partial earlier line. A single
    // line feed before a line in the third format is not noise, since decoding trims it anyway. A
    // buffer that cannot be decoded as a finish is left whole with empty noise.
    const NoiseCase cases[] = {
        {"clean CP 520", splitHeuerCp520, cp520, ""},
        {"CP 520 after a stray byte", splitHeuerCp520, "x" + cp520, "x"},
        {"CP 520 after a line without its end", splitHeuerCp520, "T0002 001 00 0" + cp520, "T0002 001 00 0"},
        {"CP 520 after a line feed", splitHeuerCp520, "\n" + cp520, ""},
        {"clean 502", splitHeuer502, heuer502, ""},
        {"502 after a stray byte", splitHeuer502, "\xff" + heuer502, "\xff"},
        {"502 after noise", splitHeuer502, "12345" + heuer502, "12345"},
        {"clean ALGE S4", splitAlgeS4, alge, ""},
        {"ALGE S4 after a stray byte", splitAlgeS4, "x" + alge, "x"},
        {"ALGE S4 after a NUL", splitAlgeS4, QByteArray(1, '\0') + alge, QByteArray(1, '\0')},
        {"ALGE S4 after a long line", splitAlgeS4, QByteArray(100000, 'z') + alge, QByteArray(100000, 'z')},
        // a line that is no finish stays whole: nothing to decode it by
        {"ALGE S4 start line", splitAlgeS4, " 001 SA     00:00.00", ""},
        {"CP 520 other line", splitHeuerCp520, "xS0001 001 00 000    1:23.45\r", ""},
        {"502 without channel", splitHeuer502, " ABCD  012345\r", ""},
        {"CP 520 with a bad time", splitHeuerCp520, "T0001 001 00 000   99:99.99\r", ""},
    };
    for (const NoiseCase& c : cases) {
        const NoisyLine split = c.split(c.received);
        EXPECT_EQ(split.noise, c.noise) << c.name;
        // Noise and line put together must give back exactly the received bytes, so the split
        // loses and duplicates nothing.
        EXPECT_EQ(split.noise + split.line, c.received) << c.name;
    }
    // Decoding the line part of a noisy buffer gives the same time as the clean line.
    EXPECT_EQ(decodeHeuerCp520(splitHeuerCp520("x" + cp520).line).time, "01:23,45");
    EXPECT_EQ(decodeHeuer502(splitHeuer502("\xff" + heuer502).line).time, "01:23,45");
    EXPECT_EQ(decodeAlgeS4(splitAlgeS4("x" + alge).line).time, "01:23,45");
}

// A buffer of exactly longestPending bytes is left alone. Five more bytes make it too long, so it
// is cut to its last longestLine bytes and the cut front, longestPending + 5 − longestLine bytes,
// is returned as noise.
TEST(ReceiveBuffer, ALongRunWithoutLineEndIsCutToItsTail) {
    QByteArray buffer(longestPending, 'z');
    EXPECT_TRUE(cutPendingNoise(buffer).isEmpty());
    buffer += "T0001";
    const QByteArray noise = cutPendingNoise(buffer);
    EXPECT_EQ(noise.size(), longestPending + 5 - longestLine);
    EXPECT_EQ(buffer.size(), longestLine);
    EXPECT_TRUE(buffer.endsWith("T0001"));
    // The count is in bytes, and a NUL is shown as its hex value in angle brackets.
    EXPECT_EQ(noiseText(QByteArray("a\0b", 3)), QStringLiteral("3 Störzeichen: a<00>b"));
}

TEST(DeviceText, CopiesByPositionWithoutFailingPastTheEnd) {
    // Positions start at 1, so position 2 length 3 of "abcdef" is "bcd". A length past the end is
    // clipped, and a start past the end gives an empty result.
    EXPECT_EQ(copyAt("abcdef", 2, 3), "bcd");
    EXPECT_EQ(copyAt("abcdef", 5, 10), "ef");
    EXPECT_EQ(copyAt("abcdef", 7, 2), "");
    EXPECT_EQ(copyAt("", 1, 2), "");
}

TEST(DeviceText, TrimsBlanksAndControlCharactersOnly) {
    EXPECT_EQ(trimmed("\r\n\t  T1 2 \r\n"), "T1 2");
    // bytes above 127 are characters, not blanks
    EXPECT_EQ(trimmed("\xe4 "), "\xe4");
    // The control byte 0x01 is trimmed like a blank, so a buffer of blanks and control bytes
    // becomes empty.
    EXPECT_EQ(trimmed(" \x01 "), "");
}

TEST(DeviceText, ReadsWholeNumbersLikeTheChannelField) {
    // Leading blanks and a minus sign are accepted. Trailing blanks, a lone sign, stray letters
    // and values beyond int give no number.
    EXPECT_EQ(wholeNumber("0002"), 2);
    EXPECT_EQ(wholeNumber("  12"), 12);
    EXPECT_EQ(wholeNumber("-1"), -1);
    for (const char* bad : {"", "  ", "12 ", "1a", "+", "99999999999"})
        EXPECT_EQ(wholeNumber(bad), std::nullopt) << bad;
}

TEST(ReceiveBuffer, TakesEveryCompleteLineInTurnAndKeepsTheIncompleteRest) {
    // Each take returns text up to and including the next CR. Line feeds between lines are never
    // part of a returned line. Text without a CR stays in the buffer for the next read.
    QByteArray buffer = "S1\r\nT2\r\n\nT3\rT4";
    EXPECT_EQ(takeLine(buffer), QByteArray("S1\r"));
    EXPECT_EQ(buffer, "T2\r\n\nT3\rT4");
    EXPECT_EQ(takeLine(buffer), QByteArray("T2\r"));
    EXPECT_EQ(takeLine(buffer), QByteArray("T3\r"));
    EXPECT_EQ(takeLine(buffer), std::nullopt);
    EXPECT_EQ(buffer, "T4");
    // A line of its carriage return alone is a line; a line feed is none.
    buffer = "\r";
    EXPECT_EQ(takeLine(buffer), QByteArray("\r"));
    buffer = "\n\n 0002";
    // Only the line feeds in front are removed; the blank before the channel stays.
    dropLeadingLineFeeds(buffer);
    EXPECT_EQ(buffer, " 0002");
    // A buffer of line ends alone brings no line text; any other byte does.
    EXPECT_FALSE(bringsLineText("\n"));
    EXPECT_FALSE(bringsLineText("\r\n"));
    EXPECT_TRUE(bringsLineText("\nT"));
}

TEST(ReceiveBuffer, FindsTheStartImpulse) {
    // Only an "A" in the first position marks the start impulse.
    EXPECT_TRUE(isStartImpulse("A0001"));
    EXPECT_FALSE(isStartImpulse(" A"));
    EXPECT_FALSE(isStartImpulse(""));
}

TEST(ReceiveBuffer, ReadsTheRunFromTheRunStateLabel) {
    // Trailing blanks after a run's name are allowed, a leading blank is not, and any other label
    // means no current run.
    EXPECT_EQ(currentRun("Trainingslauf"), CurrentRun::training);
    EXPECT_EQ(currentRun("Lauf 1 "), CurrentRun::run1);
    EXPECT_EQ(currentRun("Lauf 2        "), CurrentRun::run2);
    EXPECT_EQ(currentRun("Fertig!"), CurrentRun::none);
    EXPECT_EQ(currentRun(" Trainingslauf"), CurrentRun::none);
}

}  // namespace
