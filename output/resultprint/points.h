#pragma once
// Cup points per place: the default formula, the thousand-point formula and
// the organiser's points table, chosen by the event's points variant.
#include <QString>
#include <optional>

namespace cuppoints {
struct PointsTable;
}

// Points of place p among N rows with a total: 1 + 10 × (N − p) / N with two
// decimals and the decimal comma ("7,67"). Halves round up, as the exact
// decimal value of the formula is rounded ("1,63" for place 15 of 16).
// Throws std::invalid_argument for N < 1.
QString punkteFuerPlatz(int n, int p);

namespace resultprint {

// Values of pub_punktemodus.
inline constexpr int tableVariant = 3;
inline constexpr int thousandVariant = 4;
inline constexpr int defaultVariant = 9;

// Round((N + 0.5 − p) × 1000 / N), halves to even, as a whole number text.
QString thousandPoints(int n, int p);

// The table's cell in column N, row p as a number in its shortest text
// ("12,5"); nothing when that cell holds no number.
std::optional<QString> tablePoints(const cuppoints::PointsTable& table, int n, int p);

// The points text of a place under a variant: empty for an unknown variant,
// nothing when the table of variant 3 has no number for the place.
std::optional<QString> pointsText(int variant, int n, int p, const cuppoints::PointsTable& table);

}  // namespace resultprint
