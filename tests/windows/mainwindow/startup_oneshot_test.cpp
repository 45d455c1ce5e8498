// The start-up one-shot: backup reminder, backup on, update check, first
// proposal.
#include "core/data/mainstate.h"
#include "tests/windows/mainwindow/backupfixture.h"

#include "core/settings/settingsfile.h"
#include "core/wholefile/wholefile.h"
#include "output/dayfile/backupfiles.h"
#include "platform/dbase/database.h"
#include "platform/shell/folders.h"
#include "tests/support/childprocess.h"
#include "tests/support/killedwrite.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// The expected box text when the settings name no web host, with its \n\r kept in that order.
const QString updateMessage =
    "Ein aktulles update ist verfügbar\n\rBitte informieren Sie sich auf www.quirlbahn.example";

// Each test starts with installed version 1500, 77 in the start-number field and Timer2 running,
// so a proposed next driver shows as a changed field.
class StartUpOneShot : public BackupWindow {
  protected:
    void SetUp() override {
        pub_version = "1500";
        form.Edit1->setText("77");
        form.Timer2->start();
    }
    // Lets the 500 ms one-shot fire by itself.
    void waitForOneShot() {
        // qWaitFor polls for up to 3 s until Timer2 has stopped, which means its handler has run.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.Timer2->isActive(); }, 3000));
    }
};

// Without isOnline set, the one-shot must neither ping nor request anything. It must still start
// Timer1, make one backup, set the status text and propose a driver, and it must show no box.
TEST_F(StartUpOneShot, OfflineNothingIsSentButTheBackupIsOnAndTheNextDriverProposed) {
    waitForOneShot();
    EXPECT_TRUE(network.requests.isEmpty());
    EXPECT_TRUE(network.pingedHosts.isEmpty());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(backupFiles().size(), 1);
    EXPECT_EQ(statusText(), "Automatische Sicherung in " + pub_basisordner + "/quirlbahn/QBsicherung aktiviert");
    EXPECT_NE(form.Edit1->Text(), "77") << "bestimmeLauf proposed the next driver";
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

// Body 1500 equals pub_version. The test expects one ping to the default host, which carries the
// host name as its data, and exactly one GET of quirlversion.txt with exactly these two headers.
TEST_F(StartUpOneShot, OnlineThePublishedVersionIsFetchedOnceWithTheUsualHeaders) {
    network.isOnline = true;
    network.body = "1500";
    waitForOneShot();
    EXPECT_EQ(network.pingedHosts, QStringList{"www.quirlbahn.example"});
    EXPECT_EQ(network.pingData, QList<QByteArray>{"www.quirlbahn.example"});
    ASSERT_EQ(network.requests.size(), 1);
    EXPECT_EQ(network.requests[0].url, "http://www.quirlbahn.example/quirlversion.txt");
    const net::Headers expected{{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    EXPECT_EQ(network.requests[0].headers, expected);
    EXPECT_NE(form.Edit1->Text(), "77");
}

// An [Update] section replaces both hosts. Server is pinged and asked, and Web goes into the
// message. Because 1501 is above 1500, the box shows.
TEST_F(StartUpOneShot, TheSettingsFileNamesTheRealUpdateServer) {
    QDir().mkpath(QFileInfo(settings::settingsFilePath()).path());
    QFile file(settings::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Update]\r\nServer=updates.verein.test\r\nWeb=www.verein.test/quirlbahn\r\n");
    file.close();
    network.isOnline = true;
    network.body = "1501";
    waitForOneShot();
    EXPECT_EQ(network.pingedHosts, QStringList{"updates.verein.test"});
    ASSERT_EQ(network.requests.size(), 1);
    EXPECT_EQ(network.requests[0].url, "http://updates.verein.test/quirlversion.txt");
    EXPECT_EQ(
        window.dialogs().texts(),
        QStringList{"Ein aktulles update ist verfügbar\n\rBitte informieren Sie sich auf www.verein.test/quirlbahn"});
}

TEST_F(StartUpOneShot, OnlyAGreaterWholeNumberShowsTheUpdateMessage) {
    // Only 1501, with or without a trailing CRLF, beats 1500. Equal, lower, non-numeric, empty and
    // decimal answers show nothing, and so does nullopt, which stands for no answer.
    const std::vector<std::pair<std::optional<QByteArray>, bool>> cases{
        {"1501", true}, {"1501\r\n", true}, {"1500", false},      {"1499", false}, {"2023a", false},
        {"", false},    {"15.01", false},   {std::nullopt, false}};  // nothing: no answer or an HTTP error
    network.isOnline = true;
    for (const auto& [body, shown] : cases) {
        window.dialogs().clear();
        network.body = body;
        bool stoppedBeforeTheBox = false;
        // whileOpen runs while the box is open and records whether Timer2 was already stopped, so
        // the timer cannot fire again while the box waits.
        window.dialogs().whileOpen = [&](const ui::ScriptedDialogs::Box&) {
            stoppedBeforeTheBox = !form.Timer2->isActive();
        };
        form.Timer2->start();
        // Calling Timer2Timer directly after start() runs the handler synchronously for each body,
        // without waiting.
        form.Timer2Timer();
        const std::string text = body ? body->toStdString() : "<none>";
        EXPECT_EQ(window.dialogs().texts(), shown ? QStringList{updateMessage} : QStringList{}) << text;
        if (shown) {
            EXPECT_TRUE(stoppedBeforeTheBox) << text;
        }
        // In every case the handler leaves Timer2 stopped.
        EXPECT_FALSE(form.Timer2->isActive()) << text;
    }
}

// The backup is started first and the clock moved on 5 s. The one-shot must then neither make a
// second backup nor replace the hint in the status bar.
TEST_F(StartUpOneShot, ARunningBackupStaysAsItIsAndTheHintStaysInTheStatusBar) {
    form.AutomatischeSicherung1->trigger();
    clock = clock.addSecs(5);
    waitForOneShot();
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(backupFiles().size(), 1) << "no second backup";
    EXPECT_EQ(statusText(), "Bitte aktivieren Sie die automatische Sicherung (ALT+S)");
}

}  // namespace

namespace {

// A backup killed half-way (kill -9) leaves its new file beside the good
// one; the next start removes it, and only it.
TEST(StartUpCleanUp, AKilledBackupsLeftoverIsGoneAtTheNextStart) {
    QString good;
    // The fill callback runs before the window starts. It writes a good backup file in the day's
    // backup folder, and killedWhileWriting then leaves an unfinished write beside it.
    mainfixture::MainWindow window({}, [&good](dbase::TDatabase&) {
        const QString folder = dayfile::backupFolder(leseCommonFilesDir(), QDate(2026, 12, 11));
        QDir().mkpath(folder);
        good = folder + "14-05-00_autosave_MSC Quirl.txt";
        wholefile::writeWhole(good, "1007#7#1#0#0#50#0#0#0#0#0#0#0#0#0#1#0#\r\n");
        testenv::killedWhileWriting(good);
    });
    // The leftover is named after the good file plus .neu~. After the start the folder, hidden
    // files included, holds only the good file.
    EXPECT_FALSE(QFile::exists(good + ".neu~"));
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_EQ(QDir(QFileInfo(good).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(good).fileName()});
}

}  // namespace

namespace {

// The tables of a read-only data folder can be read but not written: the
// start says so at once, naming the folder, before the first time would
// fail to be stored; and it starts fully, though a driver with empty fields
// cannot be repaired there.
TEST(StartUpCheck, AReadOnlyDataFolderIsNamedAtOnceAndTheStartCompletes) {
    // Runs in a child process and reports back as one '|'-joined string: the folder, pub_listtitel
    // and the box texts.
    const QString found = testenv::inChildProcess([] {
        QString folder;
        QString refusal;
        // Before the window starts, a fahrer row with pnmr 2000 and only a name is inserted, and
        // then the folder is made read-only.
        mainfixture::MainWindow window({{.startnr = 7, .name = "Adler", .vorname = "Jo"}}, [&](dbase::TDatabase& db) {
            dbase::TQuery q(db);
            dbase::setSql(q, "insert into fahrer (pnmr, name) values (2000, 'Ohne')");
            q.ExecSQL();
            folder = db.folder();
            refusal = testenv::makeFolderReadOnly(folder);
        });
        // When makeFolderReadOnly returns a reason, the test is skipped instead of failed.
        if (!refusal.isEmpty()) return "skip: " + refusal;
        // qWait lets queued start-up events run before the results are read.
        QTest::qWait(50);
        testenv::makeFolderWritableAgain(folder);  // for the window's home to be removed
        return folder + '|' + pub_listtitel + '|' + window.dialogs().texts().join('|');
    });
    if (found.startsWith("skip: ")) GTEST_SKIP() << found.toStdString();
    const QString folder = found.section('|', 0, 0);
    // pub_listtitel having this value shows that the start ran to its end.
    EXPECT_EQ(found.section('|', 1, 1), "vorläufiges Gesamtergebnis") << "the start ended half-way";
    // The single box must name the folder and the four tables that cannot be written.
    EXPECT_TRUE(found.section('|', 2).startsWith("Im Datenordner " + folder +
                                                 " können diese Tabellen nicht geschrieben werden: teilnehmer, "
                                                 "fahrer, clubs, manns (Datenträger ist schreibgeschützt)."))
        << "one box, the warning: " << found.toStdString();
}

}  // namespace
