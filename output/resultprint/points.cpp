/*
 * Turns a place into its cup points text under one of three variants. The default formula is
 * worked in whole hundredths so that halves round exactly, the thousand-point formula is worked in
 * floating point, and the third variant is a lookup in the organiser's table. pointsText picks one
 * by the variant number.
 */
#include "output/resultprint/points.h"

#include "core/runlogic/numbers.h"
#include "output/cuppoints/pointstable.h"
#include "platform/xls/xlsreader.h"

#include <cmath>
#include <stdexcept>

QString punkteFuerPlatz(int n, int p) {
    if (n < 1) throw std::invalid_argument("punkteFuerPlatz: no rows with a total");
    // In hundredths the value is (100 N + 1000 (N − p)) / N; rounding that
    // fraction in whole numbers keeps halves exact, where a binary double
    // would round 1.625 one way and 1.025 the other.
    const qint64 numerator = 100LL * n + 1000LL * (n - p);
    // Adding N to twice the numerator and dividing by 2N rounds half away from zero. For N = 16, p
    // = 15 the numerator is 2600, twice is 5216, and 5216 / 32 = 163, so the text is "1,63".
    const qint64 twice = 2 * numerator + (numerator >= 0 ? n : -n);
    const qint64 hundredths = twice / (2LL * n);
    // The sign is taken apart so that a value between zero and minus one keeps its minus, as in
    // "-0,50".
    const qint64 whole = std::abs(hundredths) / 100;
    const qint64 cents = std::abs(hundredths) % 100;
    return QStringLiteral("%1%2,%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(cents, 2, 10, QLatin1Char('0'));
}

namespace resultprint {

QString thousandPoints(int n, int p) {
    if (n < 1) throw std::invalid_argument("thousandPoints: no rows with a total");
    // std::nearbyint follows the default rounding mode, halves to even. For N = 8, p = 8 the value
    // is 62.5, which gives "62".
    return QString::number(qint64(std::nearbyint((n + 0.5 - p) * 1000.0 / n)));
}

std::optional<QString> tablePoints(const cuppoints::PointsTable& table, int n, int p) {
    const std::optional<double> value = runlogic::commaFloat(table.cell(n, p));
    if (!value) return std::nullopt;
    return xls::numberText(*value);
}

std::optional<QString> pointsText(int variant, int n, int p, const cuppoints::PointsTable& table) {
    switch (variant) {
        case defaultVariant: return punkteFuerPlatz(n, p);
        case thousandVariant: return thousandPoints(n, p);
        case tableVariant: return tablePoints(table, n, p);
        default: return QString();
    }
}

}  // namespace resultprint
