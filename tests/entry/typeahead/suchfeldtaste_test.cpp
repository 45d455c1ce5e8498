// The key rule over the names Bauer, Berger and Brandt.

#include "entry/typeahead/suchfeldtaste.h"

#include <gtest/gtest.h>

namespace {

using typeahead::FieldState;
using typeahead::KeyOutcome;
using typeahead::suchfeldTaste;

const QStringList names{"Bauer", "Berger", "Brandt"};

// One key on one field state. The field is given as text, caret and selection length. typed is the
// text the key composes, which the rule then searches for among the names.
struct KeyCase {
    const char* what;
    FieldState before;
    QChar key;
    KeyOutcome outcome;
    QString typed;
    FieldState after;  // the field as the key leaves it
};

// gtest prints a failing case by its description instead of its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyRule : public ::testing::TestWithParam<KeyCase> {};

// Besides the resulting field, each case checks that typedAt is the caret before the key and that
// consumed() is true for every outcome except PassThrough.
TEST_P(KeyRule, ComposesSearchesAndCompletes) {
    const KeyCase& c = GetParam();
    const auto result = suchfeldTaste(c.before, c.key, names);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.typed, c.typed);
    EXPECT_EQ(result.typedAt, c.before.caret);
    EXPECT_EQ(result.field.text, c.after.text);
    EXPECT_EQ(result.field.caret, c.after.caret);
    EXPECT_EQ(result.field.selectionLength, c.after.selectionLength);
    EXPECT_EQ(result.consumed(), c.outcome != KeyOutcome::PassThrough);
}

// Backspace and Esc reach the rule as control characters, just like letters.
const QChar backspace('\b');
const QChar escape(0x1b);

// On an empty field "b" becomes "B", and Bauer is the first name starting with it, so the caret
// stands after B with "auer" (4) selected. From {"Berger", 6, 0} Backspace composes "Berge" and
// selects the last "r". A Miss or PassThrough returns the field untouched, and PassThrough
// composes nothing. Only a first letter is capitalised, and the umlaut is left small. Esc is
// composed like a letter and finds no name.
INSTANTIATE_TEST_SUITE_P(
    BauerBergerBrandt, KeyRule,
    ::testing::Values(
        KeyCase{"small b first is capitalised and completes to the first B",
                {"", 0, 0},
                'b',
                KeyOutcome::Hit,
                "B",
                {"Bauer", 1, 4}},
        KeyCase{"e after B replaces the completion", {"Bauer", 1, 4}, 'e', KeyOutcome::Hit, "Be", {"Berger", 2, 4}},
        KeyCase{"x leads away from every name", {"Berger", 2, 4}, 'x', KeyOutcome::Miss, "Bex", {"Berger", 2, 4}},
        KeyCase{"Backspace removes the selection and moves back",
                {"Berger", 3, 3},
                backspace,
                KeyOutcome::Hit,
                "Ber",
                {"Berger", 2, 4}},
        KeyCase{"Backspace without selection deletes before the caret",
                {"Berger", 6, 0},
                backspace,
                KeyOutcome::Hit,
                "Berge",
                {"Berger", 5, 1}},
        KeyCase{"Backspace in the middle that leads away from every name",
                {"Berger", 3, 0},
                backspace,
                KeyOutcome::Miss,
                "Beger",
                {"Berger", 3, 0}},
        KeyCase{"Backspace after the first character empties the field",
                {"Bauer", 1, 4},
                backspace,
                KeyOutcome::Cleared,
                "B",
                {"", 0, 0}},
        KeyCase{"Backspace at the start empties the field",
                {"Bauer", 0, 0},
                backspace,
                KeyOutcome::Cleared,
                "Bauer",
                {"", 0, 0}},
        KeyCase{"Backspace deleting the only character is left to the field",
                {"B", 1, 0},
                backspace,
                KeyOutcome::PassThrough,
                "",
                {"B", 1, 0}},
        KeyCase{"Backspace over the whole selected text is left to the field",
                {"Bauer", 0, 5},
                backspace,
                KeyOutcome::PassThrough,
                "",
                {"Bauer", 0, 5}},
        KeyCase{"later letters are compared exactly", {"B", 1, 0}, 'E', KeyOutcome::Miss, "BE", {"B", 1, 0}},
        KeyCase{"capital first letter typed with Caps Lock", {"", 0, 0}, 'B', KeyOutcome::Hit, "B", {"Bauer", 1, 4}},
        KeyCase{
            "an umlaut first stays small", {"", 0, 0}, QChar(0xe4), KeyOutcome::Miss, QString(QChar(0xe4)), {"", 0, 0}},
        KeyCase{"a letter typed in the middle is not capitalised",
                {"Brandt", 1, 5},
                'r',
                KeyOutcome::Hit,
                "Br",
                {"Brandt", 2, 4}},
        KeyCase{"Esc is composed like any key and matches nothing",
                {"Bauer", 1, 4},
                escape,
                KeyOutcome::Miss,
                QStringLiteral("B\x1b"),
                {"Bauer", 1, 4}},
        KeyCase{"the last letter of a name leaves nothing selected",
                {"Brand", 5, 0},
                't',
                KeyOutcome::Hit,
                "Brandt",
                {"Brandt", 6, 0}}));

// Among equal names the first index wins. From "Lang Max" with caret 6, the typed text becomes
// "Lang Mo", which only the third name starts with. An empty list can only miss.
TEST(KeyRuleItems, FirstOfEqualPrefixesWinsAndNoItemsMeansMiss) {
    const QStringList twins{"Lang Max", "Lang Max", "Lang Moritz"};
    EXPECT_EQ(suchfeldTaste({"", 0, 0}, 'l', twins).itemIndex, 0);
    EXPECT_EQ(suchfeldTaste({"Lang Max", 6, 2}, 'o', twins).itemIndex, 2);
    EXPECT_EQ(suchfeldTaste({"", 0, 0}, 'l', {}).outcome, KeyOutcome::Miss);
}

}  // namespace
