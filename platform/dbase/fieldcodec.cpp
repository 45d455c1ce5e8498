/*
 * Converts single field values between their bytes in a dBase record and Cell values, and names an
 * SQL column type for each field. decodeField and encodeField dispatch on the field type: memo
 * fields go through the memo file, unsupported types come back as raw blobs, and C text goes
 * through cp1252 conversion. N and F numbers are right-aligned text, while level-7 integers,
 * doubles and timestamps are big-endian binary. Empty fields decode to a null Cell, null or blank
 * input encodes as blanks or zero bytes, and values that cannot be stored throw EDatabaseError
 * naming the field.
 */
#include "platform/dbase/fieldcodec.h"

#include "platform/dbase/memofile.h"

#include "platform/text/cp1252.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dbase {

namespace {

// For example „PREIS“ (N 8,2).
QString describe(const DbfField& f) {
    return QStringLiteral("„%1“ (%2 %3,%4)").arg(f.name, QChar::fromLatin1(f.type)).arg(f.length).arg(f.decimals);
}

EDatabaseError wrongValue(const DbfField& f, const QString& why) {
    return EDatabaseError(
        QStringLiteral("Der Wert für das Feld %1 kann nicht gespeichert werden: %2.").arg(describe(f), why));
}

// The bytes of a field without surrounding blanks (and trailing NULs some writers pad with).
std::pair<const char*, int> trimmed(const char* p, int n) {
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
    // Only leading blanks are dropped; leading NULs are kept.
    while (n > 0 && *p == ' ') {
        ++p;
        --n;
    }
    return {p, n};
}

bool parseDouble(const char* p, int n, double* out) {
    // The whole span must be consumed: "12x" fails. std::from_chars accepts no leading plus or
    // blanks, which is why callers strip them first.
    auto [ptr, ec] = std::from_chars(p, p + n, *out);
    return ec == std::errc() && ptr == p + n;
}

bool parseInteger(const char* p, int n, qint64* out) {
    auto [ptr, ec] = std::from_chars(p, p + n, *out);
    return ec == std::errc() && ptr == p + n;
}

// The shape nearly every stored number has: an optional minus, at most 15
// digits and an optional point. Its value is the digits as a whole number
// divided by a power of ten, both exact in a double, so the one rounding of
// the division gives the double that parsing the text gives.
bool plainNumber(const char* p, int n, double* out) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int i = 0;
    const bool negative = n > 0 && *p == '-';
    if (negative) ++i;
    std::uint64_t whole = 0;
    int digits = 0;
    // Stays -1 until a point is seen; a second point makes the text fail.
    int decimals = -1;  // none until the point
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + std::uint64_t(c - '0');
            ++digits;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    // More than 15 digits are left to the general parse, and so is negative zero, which that parse
    // keeps with its sign. For example, "-12.50" gives whole 1250 and 2 decimals, so the value is
    // -12.5.
    if (digits == 0 || digits > 15 || (negative && whole == 0)) return false;
    // A trailing point such as "12." counts as 0 decimals and divides by 1.
    const double value = double(whole) / kPowersOfTen[std::max(decimals, 0)];
    *out = negative ? -value : value;
    return true;
}

Cell decodeNumber(const DbfField& f, const char* p) {
    auto [s, n] = trimmed(p, f.length);
    if (n == 0) return {};
    // A leading plus is skipped because neither parser accepts one; a lone "+" is kept and then
    // fails to parse.
    const char* digits = (n > 1 && *s == '+') ? s + 1 : s;
    int dn = n - int(digits - s);
    double plain = 0;
    if (plainNumber(digits, dn, &plain)) {
        // An N field without decimals yields an integer only when the value has no fraction, so
        // "12.5" stored there still comes back as a real.
        if (f.type == 'N' && f.decimals == 0 && plain == std::floor(plain)) return Cell::integer(qint64(plain));
        return Cell::real(plain);
    }
    qint64 i = 0;
    // Integers of 16 digits or more, which plainNumber refuses, are still read exactly as 64-bit
    // integers here.
    if (f.type == 'N' && f.decimals == 0 && parseInteger(digits, dn, &i)) return Cell::integer(i);
    double d = 0;
    // Anything else (dBase writes '*' on overflow) is not a number: NULL.
    if (!parseDouble(digits, dn, &d)) return {};
    // The 9e15 bound keeps the conversion to qint64 within the range where doubles hold whole
    // numbers exactly.
    if (f.type == 'N' && f.decimals == 0 && d == std::floor(d) && std::fabs(d) < 9.0e15)
        return Cell::integer(qint64(d));
    return Cell::real(d);
}

Cell decodeDate(const char* p) {
    auto [s, n] = trimmed(p, 8);
    // Blank dates and all-zero dates are both null.
    if (n == 0 || QByteArray(s, n) == "00000000") return {};
    QDate date = QDate::fromString(QString::fromLatin1(s, n), QStringLiteral("yyyyMMdd"));
    if (!date.isValid()) return Cell::text(cp1252::toUtf8(s, n));  // kept as found
    // The stored yyyyMMdd becomes the ISO form yyyy-MM-dd.
    return Cell::text(date.toString(Qt::ISODate).toLatin1());
}

Cell decodeLogical(char c) {
    switch (c) {
        case 'T':
        case 't':
        case 'Y':
        // T or Y in either case gives 1, F or N gives 0, and any other byte, such as '?' or a
        // blank, gives null.
        case 'y': return Cell::integer(1);
        case 'F':
        case 'f':
        case 'N':
        case 'n': return Cell::integer(0);
        default: return {};
    }
}

std::uint64_t bigEndian(const char* p, int n) {
    std::uint64_t raw = 0;
    // Most significant byte first: bytes 0x01 0x02 give 0x0102.
    for (int i = 0; i < n; ++i) raw = (raw << 8) | static_cast<unsigned char>(p[i]);
    return raw;
}

void putBigEndian(std::uint64_t raw, int n, char* out) {
    for (int i = 0; i < n; ++i) out[i] = static_cast<char>((raw >> (8 * (n - 1 - i))) & 0xFF);
}

Cell decodeLong(const char* p) {
    std::uint32_t raw = std::uint32_t(bigEndian(p, 4));
    // All-zero bytes mean an empty field. Otherwise flipping the top bit restores the number: 80
    // 00 00 05 gives 5, and 7F FF FF FF gives -1.
    if (raw == 0) return {};
    // Big endian with the sign bit inverted, so that the bytes sort like the numbers.
    return Cell::integer(static_cast<std::int32_t>(raw ^ 0x80000000u));
}

// A double stored so that its bytes sort like the numbers: positive ones
// with the sign bit set, negative ones with every bit inverted.
double orderedToDouble(std::uint64_t raw) {
    // Undoes doubleToOrdered: a set top bit marks a positive value and is cleared, otherwise every
    // bit was inverted and is inverted back.
    raw = (raw & 0x8000000000000000ull) ? raw & 0x7FFFFFFFFFFFFFFFull : ~raw;
    double d;
    memcpy(&d, &raw, sizeof d);
    return d;
}

std::uint64_t doubleToOrdered(double d) {
    // -0.0 == 0 holds, so negative zero becomes positive zero and both zeros share one byte form,
    // which is nonzero and therefore not read back as empty.
    if (d == 0) d = 0;  // no negative zero
    std::uint64_t raw;
    memcpy(&raw, &d, sizeof raw);
    return (raw & 0x8000000000000000ull) ? ~raw : raw | 0x8000000000000000ull;
}

Cell decodeDouble(const char* p) {
    std::uint64_t raw = bigEndian(p, 8);
    // All-zero bytes mean an empty field.
    if (raw == 0) return {};
    return Cell::real(orderedToDouble(raw));
}

// Timestamps count milliseconds from the start of 1 January of year 1 minus
// one day, as a big-endian double.
constexpr qint64 kTimestampDayZero = 1721425;  // Julian day number of 31 December of year 0
constexpr qint64 kMsPerDay = 86400000;

Cell decodeTimestamp(const char* p) {
    std::uint64_t raw = bigEndian(p, 8);
    if (raw == 0) return {};
    double ms;
    if (raw & 0x8000000000000000ull)
        ms = orderedToDouble(raw);  // written in the sortable form
    else
        memcpy(&ms, &raw, sizeof ms);
    // Non-finite values, and values outside 0 to 4e14 ms, are returned as the 16 hex digits of the
    // raw bytes instead of a time.
    if (!std::isfinite(ms) || ms < 0 || ms > 4.0e14) return Cell::text(QByteArray(p, 8).toHex());
    auto total = qint64(std::llround(ms));
    // Whole days are added to the day-zero number and the remainder is the time of day: 90061000
    // ms gives day 1 plus 3661000 ms, which is 01:01:01.
    QDate date = QDate::fromJulianDay(total / kMsPerDay + kTimestampDayZero);
    QTime time = QTime::fromMSecsSinceStartOfDay(int(total % kMsPerDay));
    QString text = date.toString(Qt::ISODate) + QLatin1Char(' ') +
                   time.toString(time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    return Cell::text(text.toLatin1());
}

// The number a value stands for; text accepts a decimal point or comma.
bool numberOf(const Cell& v, double* out) {
    if (v.kind == Cell::Integer) {
        *out = double(v.i);
        return true;
    }
    if (v.kind == Cell::Real) {
        *out = v.d;
        return true;
    }
    if (v.kind != Cell::Text) return false;
    QByteArray t = v.bytes.trimmed();
    // A comma counts as the decimal point only when there is no point, so "1,5" gives 1.5 while
    // "1,000.5" fails to parse.
    if (!t.contains('.')) t.replace(',', '.');
    if (t.startsWith('+')) t.remove(0, 1);
    return !t.isEmpty() && parseDouble(t.constData(), int(t.size()), out);
}

bool isBlankText(const Cell& v) { return v.kind == Cell::Text && v.bytes.trimmed().isEmpty(); }

void encodeNumber(const DbfField& f, const Cell& v, char* out) {
    // Null and all-blank text both leave the field blank.
    if (v.kind == Cell::Null || isBlankText(v)) {
        memset(out, ' ', f.length);
        return;
    }
    QByteArray text;
    // An integer going into a field without decimals is written exactly, without passing through a
    // double.
    if (v.kind == Cell::Integer && f.decimals == 0) {
        text = QByteArray::number(v.i);
    } else {
        double d = 0;
        if (!numberOf(v, &d))
            throw wrongValue(f, QStringLiteral("„%1“ ist keine Zahl").arg(QString::fromUtf8(v.bytes)));
        text = formatNumber(f, d);
    }
    // Text wider than the field is refused; otherwise it is right-aligned, so 42 in an N 5,0 field
    // becomes three blanks followed by 42.
    if (text.size() > f.length) throw wrongValue(f, QStringLiteral("%1 ist zu breit").arg(QString::fromLatin1(text)));
    memset(out, ' ', f.length);
    memcpy(out + f.length - text.size(), text.constData(), text.size());
}

void encodeText(const DbfField& f, const Cell& v, char* out) {
    memset(out, ' ', f.length);
    QByteArray bytes;
    switch (v.kind) {
        // The field has already been blanked, so null stays blank.
        case Cell::Null: return;
        case Cell::Integer: bytes = QByteArray::number(v.i); break;
        // Reals are written with at most 15 significant digits.
        case Cell::Real: bytes = QByteArray::number(v.d, 'g', 15); break;
        case Cell::Text: bytes = cp1252::encode(QString::fromUtf8(v.bytes)); break;
        case Cell::Blob: throw wrongValue(f, QStringLiteral("Binärdaten sind kein Text"));
    }
    // Longer text is cut to the field, as dBase itself does.
    memcpy(out, bytes.constData(), std::min<qsizetype>(bytes.size(), f.length));
}

void encodeDate(const DbfField& f, const Cell& v, char* out) {
    memset(out, ' ', f.length);
    if (v.kind == Cell::Null || isBlankText(v)) return;
    // Only text can hold a date; an Integer or Real gives an empty string, which is refused below.
    QString s = v.kind == Cell::Text ? QString::fromUtf8(v.bytes).trimmed() : QString();
    QDate d = QDate::fromString(s, Qt::ISODate);
    // ISO yyyy-MM-dd is tried first, then the stored yyyyMMdd form.
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        throw wrongValue(f, QStringLiteral("„%1“ ist kein Datum").arg(s));
    QByteArray t = d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    memcpy(out, t.constData(), std::min<qsizetype>(t.size(), f.length));
}

void encodeLogical(const DbfField& f, const Cell& v, char* out) {
    memset(out, ' ', f.length);
    // '?' remains for null or blank input, and decodeLogical reads it back as null.
    char c = '?';
    if (v.kind == Cell::Integer)
        c = v.i ? 'T' : 'F';
    else if (v.kind == Cell::Real)
        c = v.d != 0 ? 'T' : 'F';
    else if (v.kind == Cell::Text && !isBlankText(v)) {
        char first = v.bytes.trimmed().at(0);
        // Only the first non-blank character counts, and J also means yes, so "Ja" is stored as T.
        if (strchr("TtYyJj1", first))
            c = 'T';
        else if (strchr("FfNn0", first))
            c = 'F';
        else
            throw wrongValue(f, QStringLiteral("„%1“ ist kein Wahrheitswert").arg(QString::fromUtf8(v.bytes)));
    } else if (v.kind == Cell::Blob) {
        throw wrongValue(f, QStringLiteral("Binärdaten sind kein Wahrheitswert"));
    }
    out[0] = c;
}

void encodeLong(const DbfField& f, const Cell& v, char* out) {
    if (v.kind == Cell::Null || isBlankText(v)) {
        memset(out, 0, 4);
        return;
    }
    double d = 0;
    // Fractions are refused rather than rounded; the text "3,0" counts as 3.
    if (!numberOf(v, &d) || d != std::floor(d)) throw wrongValue(f, QStringLiteral("keine ganze Zahl"));
    // The range stops one short of the 32-bit minimum, because that value's stored form is all
    // zero, which reads back as null.
    if (d < -2147483647.0 || d > 2147483647.0) throw wrongValue(f, QStringLiteral("%1 ist zu groß").arg(d, 0, 'f', 0));
    putBigEndian(static_cast<std::uint32_t>(static_cast<std::int32_t>(d)) ^ 0x80000000u, 4, out);
}

void encodeDouble(const DbfField& f, const Cell& v, char* out) {
    if (v.kind == Cell::Null || isBlankText(v)) {
        memset(out, 0, 8);
        return;
    }
    double d = 0;
    if (!numberOf(v, &d)) throw wrongValue(f, QStringLiteral("„%1“ ist keine Zahl").arg(QString::fromUtf8(v.bytes)));
    // Infinity and NaN are refused even though numberOf accepts them.
    if (!std::isfinite(d)) throw wrongValue(f, QStringLiteral("keine endliche Zahl"));
    putBigEndian(doubleToOrdered(d), 8, out);
}

void encodeTimestamp(const DbfField& f, const Cell& v, char* out) {
    if (v.kind == Cell::Null || isBlankText(v)) {
        memset(out, 0, 8);
        return;
    }
    QString s = v.kind == Cell::Text ? QString::fromUtf8(v.bytes).trimmed() : QString();
    // Three forms are tried in turn: ISO with T, then with a blank in place of T, then a bare
    // 10-character date taken at midnight.
    QDateTime at = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(QString(s).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    if (!at.isValid() && s.size() == 10) at = QDateTime(QDate::fromString(s, Qt::ISODate), QTime(0, 0));
    if (!at.isValid() || at.date().year() < 1 || at.date().year() > 9999)
        throw wrongValue(f, QStringLiteral("„%1“ ist kein Zeitpunkt").arg(s));
    // This inverts decodeTimestamp: days since day zero times ms per day, plus the time of day.
    // The value is stored as a plain double, whose top bit is clear for non-negative values, so
    // decodeTimestamp does not take it for the sortable form.
    double ms = double((at.date().toJulianDay() - kTimestampDayZero) * kMsPerDay + at.time().msecsSinceStartOfDay());
    std::uint64_t raw;
    memcpy(&raw, &ms, sizeof raw);
    putBigEndian(raw, 8, out);
}

}  // namespace

bool supportedType(const DbfField& f, bool level7) {
    switch (f.type) {
        case 'C':
        case 'N':
        case 'F':
        case 'L':
        case 'D': return true;
        case 'I':
        case '+': return level7 && f.length == 4;
        case 'O':
        case '@': return level7 && f.length == 8;
        default: return false;
    }
}

// M is a memo at every level, while B and G are memos only in level 7.
bool memoField(const DbfField& f, bool level7) { return f.type == 'M' || (level7 && (f.type == 'B' || f.type == 'G')); }

const char* sqlType(const DbfField& f, bool level7) {
    if (f.type == 'M') return "TEXT";
    if (!supportedType(f, level7)) return "BLOB";
    switch (f.type) {
        case 'C': return "TEXT";
        case 'N': return f.decimals == 0 ? "INTEGER" : "REAL";
        case 'F': return "REAL";
        case 'L': return "BOOLEAN";
        case 'D': return "TEXTDATE";
        case 'O': return "REAL";
        case '@': return "TEXT";
        default: return "INTEGER";
    }
}

Cell decodeField(const DbfField& f, bool level7, const char* p, const MemoFile* memo) {
    // Without a memo file, memo fields fall through: they are unsupported, so their pointer bytes
    // come back as a raw blob.
    if (memo && memoField(f, level7)) {
        const QByteArray bytes = memo->read(p, f.length).bytes;
        if (bytes.isEmpty()) return {};
        if (f.type == 'M') return Cell::text(cp1252::toUtf8(bytes.constData(), int(bytes.size())));
        Cell c;
        c.kind = Cell::Blob;
        c.bytes = bytes;
        return c;
    }
    if (!supportedType(f, level7)) {
        // An unsupported field that is all blanks is null; otherwise its bytes are kept untrimmed.
        auto [s, n] = trimmed(p, f.length);
        if (n == 0) return {};
        Cell c;
        c.kind = Cell::Blob;
        c.bytes = QByteArray(p, f.length);
        return c;
    }
    switch (f.type) {
        case 'C': {
            // Only trailing blanks and NULs are cut, so leading spaces in text are kept.
            int n = f.length;
            while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
            if (n == 0) return {};
            return Cell::text(cp1252::toUtf8(p, n));
        }
        case 'N':
        case 'F': return decodeNumber(f, p);
        case 'D': return decodeDate(p);
        case 'L': return decodeLogical(p[0]);
        case 'O': return decodeDouble(p);
        case '@': return decodeTimestamp(p);
        default: return decodeLong(p);
    }
}

void encodeField(const DbfField& f, bool level7, const Cell& v, char* out) {
    switch (f.type) {
        case 'C': encodeText(f, v, out); break;
        case 'N':
        case 'F': encodeNumber(f, v, out); break;
        case 'D': encodeDate(f, v, out); break;
        case 'L': encodeLogical(f, v, out); break;
        default:
            // Memo types and other unsupported types cannot be written through this path.
            if (!supportedType(f, level7)) throw wrongValue(f, QStringLiteral("dieser Feldtyp wird nicht unterstützt"));
            if (f.type == 'O')
                encodeDouble(f, v, out);
            else if (f.type == '@')
                encodeTimestamp(f, v, out);
            else
                encodeLong(f, v, out);
    }
}

QByteArray blankRecord(const DbfHeader& h) {
    QByteArray blank(h.recordLength, ' ');
    for (const DbfField& f : h.fields)
        if (h.level7 && strchr("I+O@", f.type)) memset(blank.data() + f.offset, 0, f.length);  // binary: zero is blank
    return blank;
}

QByteArray formatNumber(const DbfField& f, double value) {
    if (!std::isfinite(value)) throw wrongValue(f, QStringLiteral("keine endliche Zahl"));
    // Scale, snap to 15 significant digits so that 12.345 (binary 12.3449…)
    // counts as the decimal the operator typed, then round half away from zero.
    // (to_chars/from_chars: the C library's printf follows the locale's comma.)
    double scaled = value * std::pow(10.0, f.decimals);
    char buf[64];
    auto snapped = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::general, 15);
    double units = 0;
    std::from_chars(buf, snapped.ptr, units);
    units = std::round(units);
    // Magnitudes of 1e20 or more are refused before the digits are printed.
    if (std::fabs(units) >= 1e20) throw wrongValue(f, QStringLiteral("%1 ist zu groß").arg(value));
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(units), std::chars_format::fixed, 0);
    *end.ptr = '\0';
    QByteArray digits(buf);
    if (f.decimals > 0) {
        // Zeros are padded in so a digit comes before the point: 5 units with 2 decimals becomes
        // "005" and then "0.05".
        if (digits.size() <= f.decimals) digits.prepend(QByteArray(f.decimals - digits.size() + 1, '0'));
        digits.insert(digits.size() - f.decimals, '.');
    }
    // The sign is added last because the digits came from the absolute value; -0.004 with 2
    // decimals rounds to -0 and is written "0.00" with no sign.
    if (units < 0) digits.prepend('-');
    // The width check is made only after sign and point are in place, so "-12.35" needs 6 places.
    if (digits.size() > f.length)
        throw wrongValue(f, QStringLiteral("%1 ist zu breit").arg(QString::fromLatin1(digits)));
    return digits;
}

}  // namespace dbase
