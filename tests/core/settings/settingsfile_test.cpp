/*
 * Tests einstellungenSpeichern and einstellungenLaden against the settings file inside an isolated
 * home. SetUp points the global pub_basisordner at the parent of the home's data folder, and
 * TearDown clears it, so every test starts with no file at settings::settingsFilePath. Tests
 * either seed that file with raw bytes through put and then load, or save a Settings value and
 * compare onDisk byte for byte. Together they pin the section and key names, the single-byte
 * encoding and CRLF ends, the defaults for missing or bad values, sections that Settings does not
 * own, owner-only permissions and the logged failure when the folder cannot be made.
 */
#include "core/settings/settingsfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "tests/support/testenv.h"

namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    // pub_basisordner is process-wide state that settingsFilePath depends on, so TearDown must
    // clear it to keep it from leaking into later tests.
    void SetUp() override { pub_basisordner = QFileInfo(home.dataDir()).path(); }
    void TearDown() override { pub_basisordner.clear(); }
    static void put(const QByteArray& bytes) {
        // The isolated home need not contain the settings folder yet, so it is created before the
        // file is opened.
        QDir().mkpath(QFileInfo(settings::settingsFilePath()).path());
        QFile f(settings::settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray onDisk() {
        QFile f(settings::settingsFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    testenv::IsolatedHome home;
};

// Several fields differ from the load defaults seen in the missing-file test (port COM5, width
// 1366, ortDrucken and taghCp520 false), and the strings carry umlauts and a euro sign, so a key
// that is not written or not encoded would show up in the comparison.
settings::Settings everyKeySet() {
    settings::Settings s;
    s.vadatum = QStringLiteral("Sonntag, 12. Mai 2024");
    s.vamail = QStringLiteral("jugend@msc-müllheim.de");
    s.vaweb = QStringLiteral("www.msc-müllheim.de");
    s.klasse = 4;
    s.vatitel = QStringLiteral("Jugend-Kart-Slalom Süd");
    s.vatitel2 = QStringLiteral("Läufe zur Meisterschaft €");
    s.vatitel3 = QStringLiteral("Größe zählt nicht");
    s.ortDrucken = false;
    s.lizDrucken = true;
    s.port = QStringLiteral("COM5");
    s.connected = true;
    s.height = 768;
    s.width = 1366;
    s.taghCp520 = false;
    s.fullauto = true;
    return s;
}

TEST_F(SettingsFileTest, AllFifteenKeysRoundTripByteExact) {
    ASSERT_TRUE(settings::einstellungenSpeichern(everyKeySet()));
    // Each key gets its own section, in a fixed order, with booleans as 0 and 1 and non-ASCII
    // letters as single bytes. "S\xFC" "d" and "\xDF" "e" are split because a hex escape in C++
    // would otherwise swallow the following hex digit.
    EXPECT_EQ(onDisk(), QByteArray("[VA-Datum]\r\nDatum=Sonntag, 12. Mai 2024\r\n"
                                   "[VA-mail]\r\nVAmail=jugend@msc-m\xFCllheim.de\r\n"
                                   "[VA-web]\r\nVAweb=www.msc-m\xFCllheim.de\r\n"
                                   "[KL-Filter]\r\nKLFilter=4\r\n"
                                   "[pub_vatitel]\r\nVATitel=Jugend-Kart-Slalom S\xFC"
                                   "d\r\n"
                                   "[pub_vatitel2]\r\nVATitel2=L\xE4ufe zur Meisterschaft \x80\r\n"
                                   "[pub_vatitel3]\r\nVATitel3=Gr\xF6\xDF"
                                   "e z\xE4hlt nicht\r\n"
                                   "[Print_Wohnort]\r\nOrtDrucken=0\r\n"
                                   "[Print_lizenz]\r\nLizDrucken=1\r\n"
                                   "[ComportPort]\r\nport=COM5\r\n"
                                   "[COMConnect]\r\nconnected=1\r\n"
                                   "[FORM-Height]\r\nHeight=768\r\n"
                                   "[FORM-width]\r\nWidth=1366\r\n"
                                   "[TAGH520]\r\nTAGH-CP520-aktiv=0\r\n"
                                   "[fullauto]\r\nfullauto-aktiv=1\r\n"));
    // A default-constructed Settings serves as the current values, so every field that is read at
    // all comes back from the file.
    settings::Settings back = settings::einstellungenLaden(settings::Settings{});
    settings::Settings expected = everyKeySet();
    // Written for the record only: the next start does not take them.
    expected.connected = false;
    expected.fullauto = false;
    EXPECT_EQ(back.vadatum, expected.vadatum);
    EXPECT_EQ(back.vamail, expected.vamail);
    EXPECT_EQ(back.vaweb, expected.vaweb);
    EXPECT_EQ(back.klasse, expected.klasse);
    EXPECT_EQ(back.vatitel, expected.vatitel);
    EXPECT_EQ(back.vatitel2, expected.vatitel2);
    EXPECT_EQ(back.vatitel3, expected.vatitel3);
    EXPECT_EQ(back.ortDrucken, expected.ortDrucken);
    EXPECT_EQ(back.lizDrucken, expected.lizDrucken);
    EXPECT_EQ(back.port, expected.port);
    EXPECT_EQ(back.connected, expected.connected);
    EXPECT_EQ(back.height, expected.height);
    EXPECT_EQ(back.width, expected.width);
    EXPECT_EQ(back.taghCp520, expected.taghCp520);
    EXPECT_EQ(back.fullauto, expected.fullauto);
}

TEST_F(SettingsFileTest, MissingFileKeepsCurrentValuesAndFormDefaults) {
    settings::Settings current;
    current.vatitel = QStringLiteral("bisher");
    current.taghCp520 = false;
    // With no file, the fields that belong to the form (height, width, both print flags, taghCp520
    // and port) get fixed defaults even where current held something else, such as taghCp520
    // false. vatitel keeps current's value.
    const settings::Settings s = settings::einstellungenLaden(current);
    EXPECT_EQ(s.vatitel, "bisher");
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.width, 800);
    EXPECT_TRUE(s.ortDrucken);
    EXPECT_TRUE(s.lizDrucken);
    EXPECT_TRUE(s.taghCp520);
    EXPECT_EQ(s.port, "COM2");
}

TEST_F(SettingsFileTest, SavingKeepsOrganiserAndForeignSections) {
    // The seed holds Veranstalter, which is read into veranstalter, a foreign section, and a
    // lower-case va-datum. After saving, all three stay at the top and only datum is updated in
    // place under the file's spelling. The changed veranstalter is not written, and the owned
    // sections missing from the file follow, beginning with VA-mail.
    put("[Veranstalter]\r\nName=MSC M\xFCllheim e.V.\r\n[fremd]\r\nx=1\r\n[va-datum]\r\ndatum=alt\r\n");
    settings::Settings s = settings::einstellungenLaden(settings::Settings{});
    EXPECT_EQ(s.veranstalter, QStringLiteral("MSC Müllheim e.V."));
    s.veranstalter = QStringLiteral("nicht gespeichert");
    s.vadatum = QStringLiteral("neu");
    ASSERT_TRUE(settings::einstellungenSpeichern(s));
    EXPECT_TRUE(
        onDisk().startsWith("[Veranstalter]\r\nName=MSC M\xFCllheim e.V.\r\n[fremd]\r\nx=1\r\n"
                            "[va-datum]\r\ndatum=neu\r\n[VA-mail]\r\n"));
}

// The file holds the error-log mail password: whoever wrote it before, it
// is left readable by its owner alone.
TEST_F(SettingsFileTest, TheFileIsWrittenForItsOwnerAlone) {
    put("[Fehlerbericht]\r\nPasswort=geheim\r\n");
    // Starting from permissions that group and others can read shows that saving narrows the mode
    // of an existing file, not only of a new one.
    ASSERT_TRUE(QFile::setPermissions(settings::settingsFilePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(settings::einstellungenSpeichern(everyKeySet()));
    // ReadUser and WriteUser describe the running user, who owns the file here, so they appear
    // together with the owner bits. No group or other bit may remain.
    EXPECT_EQ(QFile::permissions(settings::settingsFilePath()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The foreign section holding the password is kept as the first lines.
    EXPECT_TRUE(onDisk().startsWith("[Fehlerbericht]\r\nPasswort=geheim\r\n"));
}

TEST_F(SettingsFileTest, PortThatIsNoPortNameIsIgnored) {
    struct Case {
        const char* value;
        const char* port;
    };
    // Accepted: COM followed by digits in either case, and bare digits. Anything else, the empty
    // value included, leaves the default COM2.
    for (const Case& c : {Case{"COM7", "COM7"}, Case{"com3", "com3"}, Case{"12", "12"}, Case{"COMX", "COM2"},
                          Case{"/dev/ttyUSB0", "COM2"}, Case{"", "COM2"}, Case{"COM 2x", "COM2"}}) {
        // Each round rewrites the whole file, so no value from an earlier case survives into the
        // next.
        put(QByteArray("[ComportPort]\r\nport=") + c.value + "\r\n[FORM-Height]\r\nHeight=700\r\n");
        const settings::Settings s = settings::einstellungenLaden(settings::Settings{});
        EXPECT_EQ(s.port, QString::fromLatin1(c.port)) << c.value;
        // The keys after the port are still read.
        EXPECT_EQ(s.height, 700) << c.value;
    }
}

TEST_F(SettingsFileTest, NumbersThatAreNoNumbersGiveDefaults) {
    // Non-numeric Height and negative Width both fall back to 600 and 800. The flags holding 2 and
    // "ja" end as true, their default. KLFilter, which comes after all of them, is still read as
    // 4.
    put("[FORM-Height]\r\nHeight=abc\r\n[FORM-width]\r\nWidth=-5\r\n[TAGH520]\r\nTAGH-CP520-aktiv=2\r\n"
        "[Print_lizenz]\r\nLizDrucken=ja\r\n[KL-Filter]\r\nKLFilter=4\r\n");
    const settings::Settings s = settings::einstellungenLaden(settings::Settings{});
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.width, 800);
    EXPECT_TRUE(s.taghCp520);
    EXPECT_TRUE(s.lizDrucken);
    EXPECT_EQ(s.klasse, 4);
}

TEST_F(SettingsFileTest, FolderThatCannotBeCreatedWritesNothingAndIsLogged) {
    // A file where the settings folder belongs.
    QDir().mkpath(QFileInfo(home.configDir()).path());
    // A plain file at the settings folder's path makes creating the folder fail. Saving must then
    // return false and leave a line in the protocol log rather than throw.
    QFile blocker(home.configDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(settings::einstellungenSpeichern(everyKeySet()));
    QFile log(logs::protocolLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Einstellungen nicht gespeichert"));
}

}  // namespace
