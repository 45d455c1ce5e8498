/*
 * Checks the text helpers used for results. zeitstring shows minutes, seconds and hundredths with
 * a decimal comma, adds hours from 3600 seconds on and puts one minus before negatives. Other
 * tests cover shared places for equal values, the total codes above 9980 and 9998 with their
 * texts, and penalty suffixes. zeitstring runs as a parameterised suite over TimeCase pairs. The
 * invalid-value test also reads the protocol log, so it creates its own isolated home and sets
 * pub_basisordner itself.
 */
#include "core/timetext/timetext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <vector>

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "tests/support/testenv.h"

namespace {

// Holds seconds in and the text zeitstring must return, given as UTF-8.
struct TimeCase {
    double seconds;
    const char* text;
};

class ZeitstringTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ZeitstringTest, ShowsMinutesSecondsAndHundredths) {
    EXPECT_EQ(zeitstring(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

// Hundredths are cut, not rounded: 59.999 becomes 59999 whole milliseconds and so shows 0:59,99,
// not 1:00,00. 119.99999999999999 instead becomes 120000 milliseconds, which is 2:00,00. Code
// values such as 9998 are still shown as plain times.
INSTANTIATE_TEST_SUITE_P(
    Values, ZeitstringTest,
    ::testing::Values(TimeCase{0, "0:00,00"}, TimeCase{0.5, "0:00,50"}, TimeCase{5.25, "0:05,25"},
                      TimeCase{65.3, "1:05,30"}, TimeCase{59.995, "0:59,99"}, TimeCase{59.999, "0:59,99"},
                      TimeCase{60, "1:00,00"}, TimeCase{599.99, "9:59,99"}, TimeCase{600, "10:00,00"},
                      TimeCase{3599.99, "59:59,99"}, TimeCase{3600, "1:00:00,00"}, TimeCase{3725.5, "1:02:05,50"},
                      TimeCase{9998, "2:46:38,00"}, TimeCase{9999.99, "2:46:39,99"}, TimeCase{36000, "10:00:00,00"},
                      // The carry: whole milliseconds first, then minutes and seconds.
                      TimeCase{119.99999999999999, "2:00,00"}, TimeCase{3599.9999999, "1:00:00,00"},
                      // 2:09,45 - 0:09,45 in doubles, as the subtraction of two entries gives it.
                      TimeCase{129.45 - 9.45, "2:00,00"},
                      // A negative difference shows its sign once.
                      TimeCase{-5.25, "-0:05,25"}, TimeCase{-65.3, "-1:05,30"}));

TEST(ZeitstringFailure, ValueThatCannotBeShownIsLoggedAsError310) {
    testenv::IsolatedHome home;
    pub_basisordner = QFileInfo(home.dataDir()).path();
    // NaN, infinity and 1e300 each return an empty string and each write one error 310 line, hence
    // the count of 3 below.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300})
        EXPECT_EQ(zeitstring(bad), QString());
    QFile log(logs::protocolLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("fatal Fehler 310 - zeitstring nicht dargestellt -function\r\n"), 3);
    pub_basisordner.clear();
}

// Values are fed in order. One equal to the value before shares its place, and any other takes one
// more than the number of values seen so far. For example, {70, 80.1, 80.1, 80.1, 90} gives 1, 2,
// 2, 2, then 5, because four values came before 90.
TEST(SharedPlaces, EqualValuesSharePlaceAndNextSkips) {
    struct Case {
        std::vector<double> values;
        std::vector<int> places;
    };
    const std::vector<Case> cases = {
        {{80.1, 80.1, 81.0}, {1, 1, 3}},
        {{70.0, 80.1, 80.1, 80.1, 90.0}, {1, 2, 2, 2, 5}},
        {{50.0, 50.0, 60.0, 60.0, 70.0}, {1, 1, 3, 3, 5}},
        // Codes take up places like any row.
        {{80.0, 9998.0, 9998.0, 9999.99}, {1, 2, 2, 4}},
        // Rows not yet driven (0) share the first place of the training view.
        {{0.0, 0.0, 45.5}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        timetext::SharedPlaces places;
        std::vector<int> got;
        for (double v : c.values) got.push_back(places.place(v));
        EXPECT_EQ(got, c.places);
    }
}

// Both limits are strict: 9980 itself carries no code and 9980.01 is taken out, while 9998 is
// still taken out and 9998.01 is excluded.
TEST(TotalCodes, ThresholdsAreStrict) {
    using timetext::TotalCode;
    struct Case {
        double value;
        TotalCode code;
        const char* classText;
        const char* overallText;
    };
    const std::vector<Case> cases = {
        {9980.0, TotalCode::None, "", ""},
        {9980.01, TotalCode::TakenOut, "nicht gew", "n. gew"},
        {9998.0, TotalCode::TakenOut, "nicht gew", "n. gew"},
        {9998.01, TotalCode::Excluded, "Ausschluss", "Ausschl."},
        {9999.99, TotalCode::Excluded, "Ausschluss", "Ausschl."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timetext::totalCode(c.value), c.code) << c.value;
        EXPECT_EQ(timetext::classCodeText(c.code), QString::fromUtf8(c.classText));
        EXPECT_EQ(timetext::overallCodeText(c.code), QString::fromUtf8(c.overallText));
    }
}

// Either code replaces the number with two dashes but keeps the dot.
TEST(PlaceText, PlaceWithDotOrDashesForCodes) {
    EXPECT_EQ(timetext::placeText(3, timetext::TotalCode::None), "3.");
    EXPECT_EQ(timetext::placeText(3, timetext::TotalCode::TakenOut), "--.");
    EXPECT_EQ(timetext::placeText(4, timetext::TotalCode::Excluded), "--.");
}

}  // namespace

namespace {

// A zero or negative penalty adds nothing, whole penalties drop the decimals and fractions use a
// comma. penaltySumSuffix adds its two arguments: 0.1 + 0.2 shows as "(0,3)" without the binary
// tail of the double sum, and a zero sum gives an empty string.
TEST(PenaltyText, APenaltyReadsAsStoredWithADecimalComma) {
    struct Case {
        double zeit;
        double straf;
        const char* run;
    };
    const Case cases[] = {
        {31.25, 0, "0:31,25"},        {31.25, 2, "0:31,25 +2"}, {31.25, 2.5, "0:31,25 +2,5"},
        {31.25, 0.1, "0:31,25 +0,1"}, {31.25, -1, "0:31,25"},   {75.5, 10, "1:15,50 +10"},
    };
    for (const Case& c : cases) EXPECT_EQ(timetext::timeWithPenalty(c.zeit, c.straf), c.run) << c.straf;
    EXPECT_EQ(timetext::penaltySumSuffix(2.5, 0), " (2,5)");
    EXPECT_EQ(timetext::penaltySumSuffix(0.1, 0.2), " (0,3)");
    EXPECT_EQ(timetext::penaltySumSuffix(1, 2), " (3)");
    EXPECT_EQ(timetext::penaltySumSuffix(0, 0), "");
}

}  // namespace
