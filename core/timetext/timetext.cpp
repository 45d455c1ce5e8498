#include "core/timetext/timetext.h"

#include "platform/text/decimalcomma.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/logs/logs.h"

namespace {

// Beyond this the milliseconds no longer fit a 64-bit integer.
constexpr double largestSeconds = 9.0e15;

// Two digits with a leading zero, written into out.
char* twoDigits(std::int64_t value, char* out) {
    *out++ = char('0' + value / 10);
    *out++ = char('0' + value % 10);
    return out;
}

// Built in a character buffer: the lists format one time per line, and a
// day's ranking has thousands of lines.
QString formatMilliseconds(std::int64_t ms) {
    const std::int64_t hours = ms / 3600000;
    const std::int64_t minutes = ms % 3600000 / 60000;
    const std::int64_t seconds = ms % 60000 / 1000;
    const std::int64_t hundredths = ms % 1000 / 10;
    char buffer[32];
    char* out = buffer;
    if (hours > 0) {
        out = std::to_chars(out, buffer + sizeof buffer, hours).ptr;
        *out++ = ':';
        out = twoDigits(minutes, out);
    } else {
        out = std::to_chars(out, buffer + sizeof buffer, minutes).ptr;
    }
    *out++ = ':';
    out = twoDigits(seconds, out);
    *out++ = ',';
    out = twoDigits(hundredths, out);
    return QString::fromLatin1(buffer, out - buffer);
}

QString timeText(double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) >= largestSeconds)
        throw std::range_error("time value out of range");
    // Rounding to whole milliseconds comes before the split into hours,
    // minutes and seconds, so that 119.99999999999999 carries over to
    // 2:00,00 instead of showing 60 seconds. Ties go to even.
    const auto ms = static_cast<std::int64_t>(std::nearbyint(std::fabs(seconds) * 1000.0));
    // A negative difference shows its sign once, in front.
    return (seconds < 0 && ms > 0 ? QStringLiteral("-") : QString()) + formatMilliseconds(ms);
}

}  // namespace

QString zeitstring(double seconds) {
    try {
        return timeText(seconds);
    } catch (const std::exception&) {
        logs::logError(QStringLiteral("fatal Fehler 310 - zeitstring nicht dargestellt -function"));
        return QString();
    }
}

namespace timetext {

int SharedPlaces::place(double sortValue) {
    if (sortValue != vorwert) {
        platz += 1 + gleich;
        gleich = 0;
    } else {
        ++gleich;
    }
    vorwert = sortValue;
    return platz;
}

TotalCode totalCode(double value) {
    if (value > 9998.0) return TotalCode::Excluded;
    if (value > 9980.0) return TotalCode::TakenOut;
    return TotalCode::None;
}

QString classCodeText(TotalCode code) {
    switch (code) {
        case TotalCode::TakenOut: return QStringLiteral("nicht gew");
        case TotalCode::Excluded: return QStringLiteral("Ausschluss");
        case TotalCode::None: break;
    }
    return QString();
}

QString overallCodeText(TotalCode code) {
    switch (code) {
        case TotalCode::TakenOut: return QStringLiteral("n. gew");
        case TotalCode::Excluded: return QStringLiteral("Ausschl.");
        case TotalCode::None: break;
    }
    return QString();
}

QString placeText(int place, TotalCode code) {
    return code == TotalCode::None ? QString::number(place) + '.' : QStringLiteral("--.");
}

QString penaltyText(double penalty) { return decimalcomma::text(penalty); }

QString timeWithPenalty(double time, double penalty) {
    const QString text = zeitstring(time);
    return penalty > 0 ? text + QStringLiteral(" +") + penaltyText(penalty) : text;
}

QString penaltySumSuffix(double straf1, double straf2) {
    const double sum = straf1 + straf2;
    return sum > 0 ? QStringLiteral(" (") + penaltyText(sum) + QLatin1Char(')') : QString();
}

}  // namespace timetext
