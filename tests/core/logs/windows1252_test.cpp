#include "core/logs/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Windows1252, GermanAndTypographicCharacters) {
    EXPECT_EQ(cp1252::encode(QStringLiteral("äöüÄÖÜß€„“–")), QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\x84\x93\x96"));
    EXPECT_EQ(cp1252::decode("Gr\xFC\xDF \x80"), QStringLiteral("Grüß €"));
}

TEST(Windows1252, CharactersWithoutByteBecomeQuestionMarks) {
    // One mark for a character outside the basic plane, not one per UTF-16 unit.
    EXPECT_EQ(cp1252::encode(QStringLiteral("Ω x \U0001F600")), QByteArray("? x ?"));
}

}  // namespace
