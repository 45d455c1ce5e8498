/*
 * Tests the seconds input. normaliseSeconds turns typed seconds into the field's form and flags
 * text it cannot place, and secondsAcceptable tells whether a text is a number that fits the
 * seconds field.
 */
#include "core/runlogic/seconds.h"

#include <gtest/gtest.h>

namespace {

struct SecondsCase {
    const char* typed;
    const char* becomes;  // nullptr: refused
};

// Four digits are split two and two, and comma forms are padded to two digits before the comma and
// after it; "1,2" becomes "1,200". Single digits, a lone comma and empty text stay as typed.
TEST(NormaliseSeconds, BringsTypedFormsIntoTheField) {
    const SecondsCase cases[] = {
        {"12,34", "12,34"}, {"1234", "12,34"},   {"5,23", "05,23"},  {"12,3", "12,30"},  {"123", "12,3"},
        {",12", "00,12"},   {"1,2", "1,200"},    {"12,", "12,00"},   {"12", "12,00"},    {",5", "00,50"},
        {"5,", "05,00"},    {"5", "5"},          {",", ","},         {"", ""},           {"12345", nullptr},
        {"1,234", nullptr}, {",1234", nullptr},  {"123,4", nullptr}, {"1234,", nullptr}, {",123", nullptr},
        {"123,", nullptr},  {"123456", nullptr},
    };
    for (const SecondsCase& c : cases) {
        const runlogic::SecondsCheck got = runlogic::normaliseSeconds(c.typed);
        EXPECT_EQ(got.error, c.becomes == nullptr) << c.typed;
        // A refused entry keeps the typed text unchanged.
        EXPECT_EQ(got.text, c.becomes ? QString(c.becomes) : QString(c.typed)) << c.typed;
    }
}

// Numbers up to 99,99 fit, as do forms like "1,200"; "100", four bare digits, negative numbers and
// non-numbers do not.
TEST(SecondsAcceptable, OnlyNumbersThatFitTheSecondsField) {
    const std::pair<const char*, bool> cases[] = {
        {"12,34", true}, {"1,200", true}, {"5", true}, {"00,00", true},    {"99,99", true}, {"12345", false},
        {"1234", false}, {"100", false},  {"", false}, {"Fehler!", false}, {",", false},    {"-1", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(runlogic::secondsAcceptable(text), ok) << text;
}

}  // namespace
