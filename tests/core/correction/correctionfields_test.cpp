// The correction dialog's field rules without the window: splitting the
// shown time, the characters each field takes, the seconds on leaving and
// reading the numbers.

#include "core/correction/correctionfields.h"

#include <gtest/gtest.h>

namespace {

// One row of the split table: the text the window shows and the three parts expected back, kept as
// UTF-8 C strings and converted only when compared.
struct SplitCase {
    const char* shown;
    const char* minutes;
    const char* seconds;
    const char* penalty;
};

class SplitShownTimeTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitShownTimeTest, GivesMinutesSecondsAndPenalty) {
    const SplitCase& c = GetParam();
    const correction::ShownTime split = correction::splitShownTime(QString::fromUtf8(c.shown));
    EXPECT_EQ(split.minutes, QString::fromUtf8(c.minutes));
    EXPECT_EQ(split.seconds, QString::fromUtf8(c.seconds));
    EXPECT_EQ(split.penalty, QString::fromUtf8(c.penalty));
}

// Worked example: "1:02,35 +2" splits at the colon into minutes "1" and seconds "02,35", and the
// text after "+" is the penalty "2". The penalty keeps five characters at most, so "+1234567"
// gives "12345". Without a penalty, or with nothing shown, the penalty is "0" while the other
// parts may stay empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitShownTimeTest,
    ::testing::Values(SplitCase{"1:02,35 +2", "1", "02,35", "2"},            // as the main window shows a run
                      SplitCase{"0:58,10", "0", "58,10", "0"},               // no penalty
                      SplitCase{"12:05,00 +10", "12", "05,00", "10"},        // two-digit minutes and penalty
                      SplitCase{"1:02,35 +1234567", "1", "02,35", "12345"},  // five characters of penalty at most
                      SplitCase{"", "", "", "0"},                            // no participant shown
                      SplitCase{"58,10", "", "58,10", "0"}));                // no colon: all of it is seconds

// One key check: the field being typed into, the single UTF-16 key pressed, and whether that field
// takes it.
struct KeyCase {
    correction::CorrectionField field;
    char16_t key;
    bool accepted;
};

class AcceptedKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The key is streamed as a char so that a failing case names the character it was about.
TEST_P(AcceptedKeyTest, FollowsTheFieldsRules) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(correction::acceptedKey(c.field, QChar(c.key)), c.accepted) << char(c.key);
}

using F = correction::CorrectionField;
// Minutes take digits, backspace and escape but no comma or letter. Seconds take digits and the
// comma but refuse the period and escape. Penalty takes digits and backspace and refuses the
// comma, letters and the Arabic-Indic digit U+0663, so only ASCII digits count there.
INSTANTIATE_TEST_SUITE_P(Keys, AcceptedKeyTest,
                         ::testing::Values(KeyCase{F::Minutes, u'7', true}, KeyCase{F::Minutes, u'\b', true},
                                           KeyCase{F::Minutes, u'\x1b', true}, KeyCase{F::Minutes, u',', false},
                                           KeyCase{F::Minutes, u'a', false}, KeyCase{F::Seconds, u'0', true},
                                           KeyCase{F::Seconds, u',', true}, KeyCase{F::Seconds, u'.', false},
                                           KeyCase{F::Seconds, u'\x1b', false}, KeyCase{F::Penalty, u'9', true},
                                           KeyCase{F::Penalty, u'\b', true}, KeyCase{F::Penalty, u',', false},
                                           KeyCase{F::Penalty, u'x', false}, KeyCase{F::Penalty, u'\u0663', false}));

// The message begins with the refused character itself, followed by the fixed German hint.
TEST(RefusedKeyMessage, NamesTheCharacter) {
    EXPECT_EQ(
        correction::refusedKeyMessage(QChar(u'A')),
        QStringLiteral(
            "A ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist..."));
}

// An empty field becomes "00,00" without error. Four digits without a comma get one before the
// last two: "1234" gives "12,34". A one-digit whole part is padded: "5,23" gives "05,23". Two
// commas set the error flag.
TEST(SecondsOnLeaving, EmptyBecomesZeroOtherwiseTheSecondsRules) {
    EXPECT_EQ(correction::secondsOnLeaving("").text, "00,00");
    EXPECT_FALSE(correction::secondsOnLeaving("").error);
    EXPECT_EQ(correction::secondsOnLeaving("1234").text, "12,34");
    EXPECT_EQ(correction::secondsOnLeaving("5,23").text, "05,23");
    EXPECT_TRUE(correction::secondsOnLeaving("1,2,3").error);
}

// Worked example: 1 minute gives 1 × 60 + 2.35 = 62.35 seconds of time, and the result adds the
// penalty: 62.35 + 2 = 64.35.
TEST(EnteredRun, TimeIsMinutesTimesSixtyPlusSecondsAndResultAddsThePenalty) {
    const runlogic::RunEntry run = correction::enteredRun("1", "02,35", "2");
    EXPECT_DOUBLE_EQ(run.time, 62.35);
    EXPECT_DOUBLE_EQ(run.penalty, 2);
    EXPECT_DOUBLE_EQ(run.result, 64.35);
}

// The message quotes the seconds text that failed. Empty minutes are refused too, and so is a
// penalty written with a period ("1.5").
TEST(EnteredRun, ATextThatIsNoNumberIsRefusedByName) {
    try {
        correction::enteredRun("1", "01,,2", "0");
        FAIL() << "no error";
    } catch (const correction::EConvertError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("„01,,2“ ist kein gültiger Gleitkommawert."));
    }
    EXPECT_THROW(correction::enteredRun("", "00,00", "0"), correction::EConvertError);
    EXPECT_THROW(correction::enteredRun("0", "00,00", "1.5"), correction::EConvertError);
}

// startNumberOrZero falls back to 0 on empty or non-numeric text. startNumberOf throws on the same
// texts, and also on a number with a space inside.
TEST(StartNumberLabel, CorrectionReadsZeroScoringChangesRefuse) {
    EXPECT_EQ(correction::startNumberOrZero("17"), 17);
    EXPECT_EQ(correction::startNumberOrZero(""), 0);
    EXPECT_EQ(correction::startNumberOrZero("x"), 0);
    EXPECT_EQ(correction::startNumberOf("17"), 17);
    EXPECT_THROW(correction::startNumberOf(""), correction::EConvertError);
    EXPECT_THROW(correction::startNumberOf("1 7"), correction::EConvertError);
}

}  // namespace
