/*
 * Tests converting between numbers and day-file text. numberText writes a decimal comma with no
 * trailing zeros, and empty text for null. parseNumber accepts only the decimal-comma form, and
 * parseWholeNumber also refuses any separator.
 */
#include "output/dayfile/daynumbers.h"

#include <gtest/gtest.h>

using dayfile::numberText;
using dayfile::parseNumber;
using dayfile::parseWholeNumber;

TEST(DayNumbers, WrittenWithDecimalCommaAndOnlyTheDecimalsNeeded) {
    const std::vector<std::pair<double, const char*>> cases{
        {62.45, "62,45"}, {2, "2"},       {9998, "9998"},           {9999.99, "9999,99"}, {0, "0"},
        {-0.0, "0"},      {60.1, "60,1"}, {1234567.5, "1234567,5"}, {36000, "36000"},     {0.01, "0,01"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), QString::fromUtf8(text)) << value;
}

TEST(DayNumbers, NullIsWrittenAsEmptyText) {
    EXPECT_EQ(numberText(QVariant()), QString());
    // A typed but null double QVariant is also written as empty text, not as 0.
    EXPECT_EQ(numberText(QVariant(QMetaType::fromType<double>())), QString());
}

TEST(DayNumbers, ReadsOnlyTheDecimalCommaFormat) {
    // Surrounding spaces are accepted, and a comma with digits on only one side still parses. A
    // point is never a separator, so '1.000' is refused outright.
    const std::vector<std::pair<const char*, std::optional<double>>> cases{{"62,45", 62.45},
                                                                           {"0", 0.0},
                                                                           {"-3", -3.0},
                                                                           {" 7 ", 7.0},
                                                                           {"2,", 2.0},
                                                                           {",5", 0.5},
                                                                           {"62.45", std::nullopt},
                                                                           {"1.000", std::nullopt},
                                                                           {"", std::nullopt},
                                                                           {"2023a", std::nullopt},
                                                                           {"1,2,3", std::nullopt},
                                                                           {"-", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseNumber(QString::fromUtf8(text)), expected) << text;
}

TEST(DayNumbers, WholeNumbersRefuseADecimalSeparator) {
    EXPECT_EQ(parseWholeNumber("17"), 17.0);
    EXPECT_EQ(parseWholeNumber("62,5"), std::nullopt);
    // Even a comma followed by only a zero is refused, so any separator in a whole-number field
    // shows up as an error.
    EXPECT_EQ(parseWholeNumber("62,0"), std::nullopt);
    EXPECT_EQ(parseWholeNumber(""), std::nullopt);
}
