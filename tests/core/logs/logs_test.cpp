/*
 * Tests the log writers, which append one line per call to a file under the program's data folder
 * and open a new file with a "Datei angelegt" header line. SetUp pins the log clock to the
 * fixture's moment, which tests may advance, and leaves the protocol viewer detached with nothing
 * pending. Each test then writes through one writer and reads the file back as raw bytes, so the
 * encoding and the CRLF endings are checked exactly. The last test turns the log folder into a
 * file and expects the German error.
 */
#include "core/logs/logs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/protocolsink.h"
#include "tests/support/testenv.h"

namespace {

// Raw bytes are returned undecoded so Windows-1252 bytes and line endings stay visible; a file
// that cannot be opened yields the text "<missing>", so a failing comparison shows that instead of
// an empty array.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class LogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The base folder is the XDG data folder; the program's own folder lies below it.
        pub_basisordner = QFileInfo(home.dataDir()).path();
        // The lambda reads moment on every call, so a test that adds seconds to moment changes the
        // stamp of every later line; TearDown passes nullptr before the fixture and its captured
        // this go away.
        logs::setClock([this] { return moment; });
        // Detaching first lets the throw-away viewer below receive lines still pending from
        // earlier tests, and detaching it again leaves every test with no viewer and nothing
        // pending.
        logs::detachProtocolViewer();
        logs::attachProtocolViewer([](const QString&) {});  // drop lines of earlier tests
        logs::detachProtocolViewer();
    }
    void TearDown() override {
        logs::setClock(nullptr);
        logs::detachProtocolViewer();
        pub_basisordner.clear();
    }
    // Every log path a test checks is built from this home's dataDir().
    testenv::IsolatedHome home;
    QDateTime moment{QDate(2024, 3, 5), QTime(9, 5, 3)};
};

// The header and the first entry share a stamp because both come from the first call; 61 seconds
// later the next line reads 09:06:04.
TEST_F(LogsTest, NewErrorLogStartsWithDatedHeaderThenAppends) {
    logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    moment = moment.addSecs(61);
    logs::logError(QStringLiteral("Fehler 504 - lb2result Datenübernahme zname"));
    // The ü is written as the single byte 0xFC; the literal is split after \xFC because a
    // following "b" would otherwise be read as another hex digit.
    EXPECT_EQ(readBytes(home.dataDir() + "/Fehlerprotokoll/proto.txt"),
              QByteArray("05.03.2024 09:05:03 Datei angelegt\r\n"
                         "05.03.2024 09:05:03 Fehler 101 - procedure ergebnis\r\n"
                         "05.03.2024 09:06:04 Fehler 504 - lb2result Daten\xFC"
                         "bernahme zname\r\n"));
}

// Each case names one writer, its file below the data folder and the exact bytes after one line;
// the device log writes no time stamp, so its header keeps only its leading space.
TEST_F(LogsTest, EachLogHasItsFileAndLineForm) {
    struct Case {
        void (*write)(const QString&);
        const char* file;
        QByteArray expected;
    };
    const Case cases[] = {
        {schreibeZeitprotokoll, "Fehlerprotokoll/zeitproto.txt",
         "05.03.2024 09:05:03 Datei angelegt\r\n05.03.2024 09:05:03 Trainingszeit 12 0:45,10\r\n"},
        {schreibeZeitstreifen, "zeitprotokoll/zeitstreifen.txt",
         "05.03.2024 09:05:03 Datei angelegt\r\n05.03.2024 09:05:03 Trainingszeit 12 0:45,10\r\n"},
        // The device log holds the text alone; a line that still ends in its CR keeps it.
        {schreibeUhrprotokoll, "Fehlerprotokoll/uhrproto.txt", " Datei angelegt\r\nTrainingszeit 12 0:45,10\r\n"},
    };
    for (const Case& c : cases) {
        c.write(QStringLiteral("Trainingszeit 12 0:45,10"));
        // Streaming c.file names the failing case in the test output.
        EXPECT_EQ(readBytes(home.dataDir() + "/" + c.file), c.expected) << c.file;
    }
    // The writer adds CRLF without trimming the text, so a line already ending in CR ends in CR CR
    // LF.
    schreibeUhrprotokoll(QStringLiteral(" 0012 10:12:05,20 00\r"));
    EXPECT_TRUE(readBytes(logs::clockProtocolLogPath()).endsWith(" 0012 10:12:05,20 00\r\r\n"));
}

// After the rename the writer finds no file at the path and starts a new one with its header,
// while the renamed file keeps exactly its two earlier lines.
TEST_F(LogsTest, ALogMovedAwayMeanwhileIsStartedAgain) {
    const QString path = logs::timeProtocolLogPath();
    schreibeZeitprotokoll(QStringLiteral("eins"));
    ASSERT_TRUE(QFile::rename(path, path + ".alt"));
    schreibeZeitprotokoll(QStringLiteral("zwei"));
    EXPECT_EQ(readBytes(path + ".alt"),
              QByteArray("05.03.2024 09:05:03 Datei angelegt\r\n05.03.2024 09:05:03 eins\r\n"));
    EXPECT_EQ(readBytes(path), QByteArray("05.03.2024 09:05:03 Datei angelegt\r\n05.03.2024 09:05:03 zwei\r\n"));
}

// The operator may choose another base folder during the day: the next
// line starts the log there.
TEST_F(LogsTest, AnotherBaseFolderTakesTheNextLine) {
    schreibeUhrprotokoll(QStringLiteral("eins"));
    const QString first = logs::clockProtocolLogPath();
    pub_basisordner += QStringLiteral("/anderer");
    schreibeUhrprotokoll(QStringLiteral("zwei"));
    // The path is built from pub_basisordner when a line is written, so the change takes effect
    // with the very next line.
    EXPECT_EQ(logs::clockProtocolLogPath(), pub_basisordner + "/quirlbahn/Fehlerprotokoll/uhrproto.txt");
    // The log in the first base folder stays as it was, with only its own line.
    EXPECT_EQ(readBytes(first), QByteArray(" Datei angelegt\r\neins\r\n"));
    EXPECT_EQ(readBytes(logs::clockProtocolLogPath()), QByteArray(" Datei angelegt\r\nzwei\r\n"));
}

// A line written while no viewer is attached is held back; attaching delivers it first, in the
// form "hh:mm:ss  -  text", and later lines go straight through.
TEST_F(LogsTest, ViewerGetsLinesWrittenBeforeItExisted) {
    logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    QStringList memo;
    logs::attachProtocolViewer([&memo](const QString& line) { memo.append(line); });
    moment = moment.addSecs(1);
    logs::logError(QStringLiteral("gesichert"));
    EXPECT_EQ(memo, QStringList({"09:05:03  -  Fehler 101 - procedure ergebnis", "09:05:04  -  gesichert"}));
    EXPECT_TRUE(logs::pendingProtocolLines().isEmpty());
}

TEST_F(LogsTest, UnwritableLogRaisesGermanError) {
    // A file where the log folder belongs cannot become a folder.
    QDir().mkpath(home.dataDir());
    // Creating an empty file under the folder's name makes creating the log folder fail.
    QFile blocker(home.dataDir() + "/Fehlerprotokoll");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // FAIL is reached only if no exception is thrown; only std::runtime_error is caught, so any
    // other exception type fails the test as well.
    try {
        schreibeZeitprotokoll(QStringLiteral("x"));
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Protokolldatei")) << e.what();
    }
}

}  // namespace
