/*
 * Tests the two text readers of the run logic. commaFloat reads numbers with a decimal comma only,
 * independent of the desktop locale, and gives nullopt for any other text. wholeNumber reads an
 * int whose only allowed surrounding space is leading, and rejects fractions and values that do
 * not fit an int.
 */
#include "core/runlogic/numbers.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

struct FloatCase {
    const char* text;
    std::optional<double> value;
};

TEST(CommaFloat, ReadsTheDecimalCommaOnly) {
    const FloatCase cases[] = {
        {"12,34", 12.34},
        {"05,23", 5.23},
        {"1,200", 1.2},
        {"5,", 5.0},
        {",5", 0.5},
        {"0", 0.0},
        {" 2 ", 2.0},
        {"-3,5", -3.5},
        {"1,5e2", 150},
        {"12.34", std::nullopt},
        {"", std::nullopt},
        {",", std::nullopt},
        {"1,2,3", std::nullopt},
        {"Fehler!", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        const std::optional<double> got = runlogic::commaFloat(QString::fromUtf8(c.text));
        // Presence is asserted first, so the value is compared only when one is expected.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
}

// Even under a US English default locale a comma is still the decimal mark and a dot is refused;
// the locale saved before the change is restored at the end.
TEST(CommaFloat, IgnoresTheDesktopLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(runlogic::commaFloat("1,5"), 1.5);
    EXPECT_EQ(runlogic::commaFloat("1.5"), std::nullopt);
    QLocale::setDefault(previous);
}

TEST(WholeNumber, ReadsStartNumbersAsNumbers) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},
        {"07", 7},
        {" 12", 12},
        {"-1", -1},
        {"0", 0},
        {"", std::nullopt},
        {"7 ", std::nullopt},
        {"7,5", std::nullopt},
        {"abc", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // "99999999999" exceeds the int range and gives nullopt instead of a wrapped value.
    for (const auto& [text, value] : cases) EXPECT_EQ(runlogic::wholeNumber(text), value) << text;
}

}  // namespace
