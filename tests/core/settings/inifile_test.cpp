/*
 * Exercises settings::IniFile against a real file in a temporary folder. Each test either writes
 * raw bytes with put, opens an IniFile on that path and checks what it reads, or writes values,
 * calls save and compares the exact bytes through onDisk. Reading covers section and key names
 * that match regardless of case, trimmed and unquoted values, integer and boolean parsing with
 * fallbacks, and lines in a single-byte code page beside UTF-8 lines. Writing covers in-place
 * updates, keys appended to their own section, CRLF line ends, line breaks inside values and a
 * save that cannot create its file.
 */
#include "core/settings/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class IniFileTest : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath("test.ini"); }
    // An ASSERT inside a void helper returns only from put, so the calling test still runs on
    // after a failed open and then fails on its own expectations.
    void put(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray onDisk() const {
        QFile f(path());
        // A file that cannot be opened yields "<missing>" rather than an empty array, so a byte
        // comparison fails with a readable value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndValuesAreTrimmed) {
    // Line ends are mixed on purpose: LF, CRLF and a lone CR before k all end a line, and the ';'
    // line is a comment whose '=' must not produce a key.
    put("; comment=ignored\n[Va-Datum]\r\n  datum =  \"12.05.2024\"  \r\n[X]\rk='a b'\r\n");
    const settings::IniFile ini(path());
    EXPECT_EQ(ini.readString("VA-Datum", "Datum", "-"), "12.05.2024");
    EXPECT_EQ(ini.readString("x", "K", "-"), "a b");
    // Both a missing key in an existing section and a key in a missing section give back the
    // fallback.
    EXPECT_EQ(ini.readString("X", "missing", "-"), "-");
    EXPECT_EQ(ini.readString("Nowhere", "k", "-"), "-");
}

TEST_F(IniFileTest, NumbersAndBooleans) {
    put("[n]\r\na=42\r\nb=-3\r\nc=abc\r\nd=12abc\r\ne=\r\nf=2\r\ng=0\r\n");
    const settings::IniFile ini(path());
    struct Case {
        const char* key;
        int number;
        bool flag;
    };
    // Fallbacks: 7 and true.
    for (const Case& c : {Case{"a", 42, true}, Case{"b", -3, true}, Case{"c", 7, true}, Case{"d", 7, true},
                          Case{"e", 7, true}, Case{"f", 2, true}, Case{"g", 0, false}, Case{"none", 7, true}}) {
        // Cases c and d show that a value with trailing letters is refused as a whole and not read
        // up to the letters. Empty e also falls back, f's 2 reads as true, and only g's 0 gives
        // false.
        EXPECT_EQ(ini.readInteger("n", c.key, 7), c.number) << c.key;
        EXPECT_EQ(ini.readBool("n", c.key, true), c.flag) << c.key;
    }
}

TEST_F(IniFileTest, UpdatesInPlaceAppendsNewKeysToTheirSectionAndKeepsOtherLines) {
    put("; Kommentar\n[fremd]\nx = 1\n\n[VA-DATUM]\ndatum=alt\n\n[Zweite]\nk=v\n");
    settings::IniFile ini(path());
    ini.writeString("VA-Datum", "Datum", "neu");
    ini.writeString("fremd", "y", "2");
    ini.writeInteger("Neu", "Zahl", 5);
    ini.save();
    // The new key y goes straight after the section's last key line, before the blank line. The
    // existing key keeps the file's spelling "[VA-DATUM]" and "datum". The unknown section Neu is
    // appended at the end, and every line is rewritten with CRLF.
    EXPECT_EQ(onDisk(), QByteArray("; Kommentar\r\n[fremd]\r\nx = 1\r\ny=2\r\n\r\n[VA-DATUM]\r\ndatum=neu\r\n\r\n"
                                   "[Zweite]\r\nk=v\r\n[Neu]\r\nZahl=5\r\n"));
}

TEST_F(IniFileTest, CodePageOnDiskAndUtf8LinesOfTextEditorsUnderstood) {
    // Section a holds the name as single bytes of a code page, section b as UTF-8. Both must read
    // back as the same letters, so each line is decoded on its own.
    put("[a]\r\nname=M\xFCller \x80\r\n[b]\r\nname=M\xC3\xBCller\r\n");
    const settings::IniFile ini(path());
    EXPECT_EQ(ini.readString("a", "name", ""), QStringLiteral("Müller €"));
    EXPECT_EQ(ini.readString("b", "name", ""), QStringLiteral("Müller"));
}

TEST_F(IniFileTest, LineBreakInValueCannotSplitTheLine) {
    settings::IniFile ini(path());
    // The CRLF inside the value is written as one blank, as the expected bytes show, so the value
    // cannot start a new line or a forged key.
    ini.writeString("s", "k", "eins\r\nzwei");
    ini.save();
    EXPECT_EQ(onDisk(), QByteArray("[s]\r\nk=eins zwei\r\n"));
}

TEST_F(IniFileTest, UnwritableFileRaisesGermanError) {
    // The folder "kein/ordner" never exists. Constructing the object and writing a value in memory
    // must not throw, and only save reports the failure.
    settings::IniFile ini(dir.filePath("kein/ordner/test.ini"));
    ini.writeString("s", "k", "v");
    try {
        ini.save();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Einstellungsdatei")) << e.what();
    }
}

}  // namespace
