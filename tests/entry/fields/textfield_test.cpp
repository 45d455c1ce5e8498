// Taking one field out of a separated line.

#include "entry/fields/textfield.h"

#include <gtest/gtest.h>

namespace {

// One parameter set: the line, the 1-based field number and the expected text.
struct FieldCase {
    const char* line;
    int n;
    const char* expected;
};

class HoleFeld : public ::testing::TestWithParam<FieldCase> {};

// Fields count from 1 and keep their spaces. A number of 0, below 0 or past the last field gives
// an empty text, and "#x#" has an empty first field.
TEST_P(HoleFeld, GivesTheNthFieldUntrimmed) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(holeFeld(QStringLiteral("#"), QString::fromUtf8(c.line), c.n), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, HoleFeld,
                         ::testing::Values(FieldCase{"a#b#c", 1, "a"}, FieldCase{"a#b#c", 2, "b"},
                                           FieldCase{"a#b#c", 3, "c"}, FieldCase{"a#b#c", 4, ""},
                                           FieldCase{"a#b", 2, "b"}, FieldCase{"a# b#", 2, " b"},
                                           FieldCase{"a#b#", 0, ""}, FieldCase{"a#b#", -1, ""}, FieldCase{"", 1, ""},
                                           FieldCase{"", 3, ""}, FieldCase{"#x#", 1, ""}, FieldCase{"#x#", 2, "x"},
                                           FieldCase{"Jäger# Lea#", 2, " Lea"}));

// "; " is matched as a whole, so the third field is c with no leading space. An empty separator
// gives an empty text.
TEST(HoleFeldSeparator, ALongerSeparatorSplitsLikeOneCharacter) {
    EXPECT_EQ(holeFeld(QStringLiteral("; "), QStringLiteral("a; b; c"), 3), QStringLiteral("c"));
    EXPECT_EQ(holeFeld(QString(), QStringLiteral("a#b"), 1), QString());
}

}  // namespace
