// The Windows-1252 code page of the tables and the text files.
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

// Builds all 256 byte values in order, so one round trip covers the whole code page.
QByteArray everyByte() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    return all;
}

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    const QByteArray all = everyByte();
    // All three paths must give every byte back unchanged: the QByteArray decode, the
    // pointer-and-length decode, and toUtf8 read back as UTF-8.
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
    EXPECT_EQ(cp1252::encode(cp1252::decode(all.constData(), all.size())), all);
    EXPECT_EQ(cp1252::encode(QString::fromUtf8(cp1252::toUtf8(all.constData(), all.size()))), all);
}

TEST(Cp1252, UndefinedBytesAreTheControlCharactersOfTheSameNumber) {
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QByteArray one(1, static_cast<char>(byte));
        // Mapping each of these bytes to the control character with the same number keeps the
        // round trip lossless.
        EXPECT_EQ(cp1252::decode(one), QString(QChar(char16_t(byte)))) << int(byte);
        EXPECT_EQ(cp1252::encode(QString(QChar(char16_t(byte)))), one) << int(byte);
    }
}

TEST(Cp1252, GermanAndTypographicCharacters) {
    // The expected bytes are pinned one by one for the German and typographic characters in the
    // string.
    EXPECT_EQ(cp1252::encode(QStringLiteral("äöüÄÖÜß€„“–")),
              QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\x84\x93\x96"));
    EXPECT_EQ(cp1252::decode("Gr\xFC\xDF \x80"), QStringLiteral("Grüß €"));
    EXPECT_EQ(cp1252::decode("\x80\x84\x93\xDF", 4), QStringLiteral("€„“ß"));
}

TEST(Cp1252, CharactersWithoutByteBecomeQuestionMarks) {
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("Ω x"), "? x"},
        {QStringLiteral("\u0080"), "?"},  // the C1 control whose byte is the euro sign
        // One mark for a character outside the basic plane, not one per UTF-16 unit.
        {QStringLiteral("a\U0001F600b"), "a?b"},
        {QString(QChar(0xD800)) + QLatin1Char('x'), "?x"},  // a lone surrogate
    };
    // Each character without a byte becomes exactly one question mark, whether it is one UTF-16
    // unit, a surrogate pair or a lone surrogate.
    for (const auto& [text, bytes] : cases) EXPECT_EQ(cp1252::encode(text), bytes) << text.toStdString();
}

TEST(Cp1252, Utf8ForTheDatabase) {
    EXPECT_EQ(cp1252::toUtf8("Meier 12", 8), QByteArray("Meier 12"));
    EXPECT_EQ(cp1252::toUtf8("M\xFCller \x80", 8), QStringLiteral("Müller €").toUtf8());
    // The given length is used as it is, so an embedded NUL byte is copied and does not end the
    // text.
    EXPECT_EQ(cp1252::toUtf8("a\0b", 3), QByteArray("a\0b", 3));
    // Zero length gives an empty byte array.
    EXPECT_EQ(cp1252::toUtf8("", 0), QByteArray());
}

}  // namespace
