// Field values to bytes and back, and the code page.

#include "platform/dbase/fieldcodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using dbase::Cell;
using dbase::DbfField;

namespace {

DbfField field(char type, int length, int decimals = 0) {
    DbfField f;
    f.name = "F";
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    return f;
}

QByteArray encode(const DbfField& f, const Cell& v, bool level7 = false) {
    QByteArray out(f.length, 'x');
    dbase::encodeField(f, level7, v, out.data());
    return out;
}

Cell decode(const DbfField& f, const QByteArray& bytes, bool level7 = false) {
    return dbase::decodeField(f, level7, bytes.constData());
}

}  // namespace

// Each case traces one rounding rule: 12.345 and 2.675 sit just below their halves in binary yet
// come out as "12.35" and "2.68", so rounding goes by the value as typed. -1.005 becomes "-1.01",
// half away from zero. With no decimals 2.5 gives "3". A text cell with a decimal comma is parsed
// as a number. A null cell fills the field with blanks.
TEST(FieldCodec, NumbersAreWrittenRightAlignedAndRoundedToTheDecimals) {
    struct Case {
        int length, decimals;
        Cell value;
        const char* stored;
    } cases[] = {
        {7, 2, Cell::real(12.345), "  12.35"},  // 12.345 is 12.3449… in binary: counts as typed
        {7, 2, Cell::real(2.675), "   2.68"},
        {7, 2, Cell::real(-1.005), "  -1.01"},  // half away from zero
        {7, 2, Cell::integer(5), "   5.00"},
        {7, 2, Cell::real(9999.99), "9999.99"},
        {5, 0, Cell::real(2.5), "    3"},
        {5, 0, Cell::integer(-42), "  -42"},
        {5, 0, Cell::text("17"), "   17"},
        {7, 2, Cell::text("12,5"), "  12.50"},  // a decimal comma from an entry field
        {7, 2, Cell(), "       "},
        {8, 3, Cell::real(0.0005), "   0.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The expected strings are exactly the field length, so they also pin the leading-blank
        // padding on the left.
        EXPECT_EQ(encode(field('N', c.length, c.decimals), c.value), QByteArray(c.stored));
    }
}

// Each value's text is longer than its field: 123456 needs 6 of 5 bytes, "1000.00" 7 of 6, "-9.99"
// 5 of 4, and 99999.995 rounds to "100000.00", 9 of 7. "abc" is no number at all.
TEST(FieldCodec, NumbersTooWideForTheFieldRaiseInsteadOfWritingGarbage) {
    struct Case {
        int length, decimals;
        Cell value;
    } cases[] = {
        {5, 0, Cell::integer(123456)}, {6, 2, Cell::real(1000.0)},
        {4, 2, Cell::real(-9.99)},     {7, 2, Cell::real(99999.995)},  // rounding makes it one digit wider
        {5, 0, Cell::text("abc")},
    };
    for (const Case& c : cases) {
        QByteArray out(c.length, 'x');
        EXPECT_THROW(dbase::encodeField(field('N', c.length, c.decimals), false, c.value, out.data()),
                     dbase::EDatabaseError);
    }
}

// Decimals and type decide the kind: an N field without decimals reads as Integer, while one with
// decimals reads as Real. An F field always reads as Real. All blanks or a row of stars read as
// Null. "  2.5" in a no-decimal field keeps its fraction as a Real.
TEST(FieldCodec, ReadingNumbers) {
    struct Case {
        char type;
        int decimals;
        const char* stored;
        Cell::Kind kind;
        double value;
    } cases[] = {
        {'N', 0, "   42", Cell::Integer, 42},   {'N', 0, "  -42", Cell::Integer, -42},
        {'N', 2, "  12.35", Cell::Real, 12.35}, {'N', 2, "   5.00", Cell::Real, 5.0},
        {'F', 0, "    7", Cell::Real, 7},       {'N', 0, "     ", Cell::Null, 0},
        {'N', 0, "*****", Cell::Null, 0},    // dBase's overflow mark
        {'N', 0, "  2.5", Cell::Real, 2.5},  // written by someone else: not cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QByteArray bytes(c.stored);
        // The field is given the stored text's own length, so the whole string is the field.
        Cell cell = decode(field(c.type, int(bytes.size()), c.decimals), bytes);
        ASSERT_EQ(cell.kind, c.kind);
        if (c.kind == Cell::Integer) {
            EXPECT_EQ(cell.i, qint64(c.value));
        } else if (c.kind == Cell::Real) {
            EXPECT_DOUBLE_EQ(cell.d, c.value);
        }
    }
}

// Numbers are read without the general parser when their shape allows; the
// value must be the very double the parser gives, for every shape.
TEST(FieldCodec, ReadNumbersAreTheDoubleTheirTextParsesTo) {
    // Whether a text counts as a number is decided below by std::from_chars over the whole text.
    // So "1e5" must read as a Real, while "1,5" stops at the comma and "--1" and "." fail; those
    // three must all read as Null.
    std::vector<std::string> texts = {"0.1",
                                      "-0.1",
                                      ".5",
                                      "5.",
                                      "-.5",
                                      "0.0",
                                      "-0.0",
                                      "-0",
                                      "00012.50",
                                      "999999999999999",
                                      "9999999999999999",
                                      "12345678901234.5",
                                      "0.000000000000001",
                                      "1.7976931348623157",
                                      "-123456789.012345",
                                      "2.675",
                                      "1e5",
                                      "1,5",
                                      "--1",
                                      "."};
    // The fixed seed makes the 20000 random texts the same on every run.
    std::mt19937_64 random(15);
    for (int k = 0; k < 20000; ++k) {
        const int digits = 1 + int(random() % 17);
        std::string t = random() % 2 ? "-" : "";
        for (int i = 0; i < digits; ++i) t += char('0' + random() % 10);
        // point runs from 0 to digits. point == digits adds no point, and 0 puts it last, e.g.
        // "1234." Otherwise it goes point digits from the end, so 3 gives "1.234"; the count from
        // the end keeps it after any minus sign.
        const size_t point = random() % (digits + 1);
        if (point < size_t(digits)) t.insert(t.size() - point, ".");
        texts.push_back(t);
    }
    // At most 17 digits, a sign and a point make 19 characters, so every text fits the 20-byte
    // field after left padding with blanks.
    const DbfField f = field('N', 20, 4);
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        double parsed = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), parsed);
        const bool number = ec == std::errc() && end == t.data() + t.size();
        const Cell cell = decode(f, QByteArray::fromStdString(std::string(20 - t.size(), ' ') + t));
        ASSERT_EQ(cell.kind, number ? Cell::Real : Cell::Null);
        if (number) {
            // Comparing bit patterns catches -0.0 against 0.0 and last-bit differences, which
            // EXPECT_DOUBLE_EQ would let through.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(cell.d), std::bit_cast<std::uint64_t>(parsed));
        }
    }
}

// Text is right-padded with blanks on write. On read only trailing blanks are cut, so "  links"
// keeps its leading blanks. Characters the code page lacks become '?', and overlong text is cut to
// the field length.
TEST(FieldCodec, TextIsWindows1252RightTrimmedAndBlankIsNull) {
    DbfField f = field('C', 10);
    EXPECT_EQ(encode(f, Cell::text("Müller €")), QByteArray("M\xFCller \x80  "));
    EXPECT_EQ(decode(f, QByteArray("M\xFCller \x80  ")).bytes, QByteArray("Müller €"));
    EXPECT_EQ(decode(f, QByteArray("  links   ")).bytes, QByteArray("  links"));
    EXPECT_EQ(decode(f, QByteArray(10, ' ')).kind, Cell::Null);
    // The literal is split so that the d after \xF3 is not taken into the hex escape.
    EXPECT_EQ(encode(f, Cell::text("Łódź")), QByteArray("?\xF3"
                                                        "d?      "));
    EXPECT_EQ(encode(f, Cell::text("abcdefghijklm")), QByteArray("abcdefghij"));
    EXPECT_EQ(encode(f, Cell()), QByteArray(10, ' '));
}

// Dates are accepted with or without dashes, stored as eight digits and read back with dashes.
// Other shapes throw.
TEST(FieldCodec, DatesAreIsoTextAndLogicalsTrueFalseOrUnknown) {
    DbfField d = field('D', 8);
    EXPECT_EQ(encode(d, Cell::text("2024-05-01")), QByteArray("20240501"));
    EXPECT_EQ(encode(d, Cell::text("20240501")), QByteArray("20240501"));
    EXPECT_EQ(decode(d, "20240501").bytes, QByteArray("2024-05-01"));
    EXPECT_EQ(decode(d, "        ").kind, Cell::Null);
    EXPECT_THROW(encode(d, Cell::text("1.5.2024")), dbase::EDatabaseError);

    DbfField l = field('L', 1);
    // Logicals store 1 as T, 0 as F and null as "?". Reading takes "y" as true, and "?" or a blank
    // as Null.
    EXPECT_EQ(encode(l, Cell::integer(1)), QByteArray("T"));
    EXPECT_EQ(encode(l, Cell::integer(0)), QByteArray("F"));
    EXPECT_EQ(encode(l, Cell()), QByteArray("?"));
    EXPECT_EQ(decode(l, "y").i, 1);
    EXPECT_EQ(decode(l, "N").i, 0);
    EXPECT_EQ(decode(l, "?").kind, Cell::Null);
    EXPECT_EQ(decode(l, " ").kind, Cell::Null);
}

// 1 is 00 00 00 01 and flipping the top bit gives 80 00 00 01. -1 is FF FF FF FF and becomes 7F FF
// FF FF. Read back, 80 00 01 00 is 256, all-zero bytes count as Null, and 3e9 does not fit 32
// bits.
TEST(FieldCodec, Level7LongIsBigEndianWithTheSignBitInverted) {
    DbfField f = field('I', 4);
    EXPECT_EQ(encode(f, Cell::integer(1), true), QByteArray("\x80\x00\x00\x01", 4));
    EXPECT_EQ(encode(f, Cell::integer(-1), true), QByteArray("\x7F\xFF\xFF\xFF", 4));
    EXPECT_EQ(decode(f, QByteArray("\x80\x00\x01\x00", 4), true).i, 256);
    EXPECT_EQ(decode(f, QByteArray(4, '\0'), true).kind, Cell::Null);
    EXPECT_THROW(encode(f, Cell::real(3e9), true), dbase::EDatabaseError);
}
