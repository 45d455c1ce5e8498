#include "windows/eventlogviewer/eventlogviewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/logs.h"
#include "core/logs/protocolsink.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/mainfixture.h"
#include "tests/support/testenv.h"

namespace {

// Stands in for the main window's time fields.
class MainFields : public ui::Form {
  public:
    // Lays the four fields out in one column on the shown form. It seeds the received-times list
    // with one entry, so a taken-over time can be seen to go in front of it.
    MainFields() {
        auto* layout = new QVBoxLayout(client());
        for (QWidget* w : std::initializer_list<QWidget*>{startNumber, minutes, seconds, receivedTimes})
            layout->addWidget(w);
        receivedTimes->Items().add(QStringLiteral("01:10,00"));
    }
    // Parented to client() so the form owns them; these are the fields handed to the viewer by
    // setTimeTransferFields.
    ui::Edit* startNumber = new ui::Edit(client());
    ui::Edit* minutes = new ui::Edit(client());
    ui::Edit* seconds = new ui::Edit(client());
    ui::ListBox* receivedTimes = new ui::ListBox(client());
};

class EventLogViewerTest : public ::testing::Test {
  protected:
    // Points the data folder at the isolated home, so the clock log and error log land there. It
    // pins the log clock so every logged line carries 09:05:03. It detaches the protocol viewer
    // before each test starts.
    void SetUp() override {
        pub_basisordner = QFileInfo(home.dataDir()).path();
        logs::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 5, 3)); });
        logs::detachProtocolViewer();
    }
    // The viewer is destroyed first, while clock and folder are still set; only then is the clock
    // hook cleared and the folder emptied.
    void TearDown() override {
        viewer.reset();
        logs::setClock(nullptr);
        pub_basisordner.clear();
    }
    // The isolated home starts without the log's folder, so it is made first. The bytes go in raw,
    // so CR CR LF endings and blank lines reach the viewer's loader unchanged. The file closes
    // when f leaves scope.
    void writeClockLog(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(logs::clockProtocolLogPath()).path());
        QFile f(logs::clockProtocolLogPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The main form is shown first so the viewer can become active over it. Fields are passed as
    // minutes, seconds, received-times list, start number.
    void open() {
        main.Show();
        viewer = std::make_unique<TForm33>();
        viewer->setTimeTransferFields({main.minutes, main.seconds, main.receivedTimes, main.startNumber});
        viewer->Show();
        ASSERT_TRUE(mainfixture::waitActive(viewer.get()));
    }
    // Clicks the centre of the row in the viewport, so selection goes through the list's mouse
    // handling rather than a direct ItemIndex change.
    void clickLine(int row) {
        const QRect r = viewer->ListBox1->lineRect(row);
        QTest::mouseClick(viewer->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }
    testenv::IsolatedHome home;
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs scoped{boxes};
    MainFields main;
    std::unique_ptr<TForm33> viewer;
};

TEST_F(EventLogViewerTest, DeviceLinesLoadedWithoutEmptyOnesLastIsCurrent) {
    // CR CR LF endings plus one blank CR LF line: only the three non-empty lines should remain,
    // leading spaces kept.
    writeClockLog(" Datei angelegt\r\n 0012 10:12:05,20 00\r\r\n\r\n 0013 10:13:07,45 00\r\r\n");
    open();
    EXPECT_EQ(viewer->ListBox1->Items().all(),
              QStringList({" Datei angelegt", " 0012 10:12:05,20 00", " 0013 10:13:07,45 00"}));
    EXPECT_EQ(viewer->ListBox1->ItemIndex(), 2);
    EXPECT_TRUE(viewer->Label1->Caption().isEmpty());
}

// Device lines arrive all day while the viewer is hidden: they wait, so
// that a line costs no work on a list nobody sees, and join the list in
// their order when it is shown, the last one current; a shown viewer takes
// each line at once.
TEST_F(EventLogViewerTest, DeviceLinesReceivedWhileHiddenJoinTheListWhenShown) {
    writeClockLog(" 0012 10:12:05,20 00\r\n");
    viewer = std::make_unique<TForm33>();
    viewer->addDeviceLine(QStringLiteral(" 0013 10:13:07,45 00"));
    viewer->addDeviceLine(QStringLiteral(" 0014 10:14:00,00 00"));
    // Gives queued handling time to run; the list still holds only the file's line, so both
    // hidden-time lines are still waiting.
    QTest::qWait(100);
    EXPECT_EQ(viewer->ListBox1->count(), 1);

    viewer->addDeviceLine(QStringLiteral(" 0015 10:15:00,00 00"));
    // Show loads the file's line, then appends the three waiting lines in arrival order and makes
    // the last (index 3) current.
    viewer->Show();
    EXPECT_EQ(viewer->ListBox1->Items().all(), QStringList({" 0012 10:12:05,20 00", " 0013 10:13:07,45 00",
                                                            " 0014 10:14:00,00 00", " 0015 10:15:00,00 00"}));
    EXPECT_EQ(viewer->ListBox1->ItemIndex(), 3);
    viewer->addDeviceLine(QStringLiteral(" 0016 10:16:00,00 00"));
    EXPECT_EQ(viewer->ListBox1->Items().text(4), " 0016 10:16:00,00 00");
    EXPECT_EQ(viewer->ListBox1->ItemIndex(), 4);
}

TEST_F(EventLogViewerTest, MissingDeviceLogGivesEmptyList) {
    // No clock log was written, so loading finds no file and the list stays empty.
    open();
    EXPECT_EQ(viewer->ListBox1->Items().count(), 0);
}

TEST_F(EventLogViewerTest, ErrorLinesLoggedBeforeTheViewerExistedAreShown) {
    logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    open();
    logs::logError(QStringLiteral("gesichert"));
    // Both lines appear in logging order, each prefixed by the pinned time, two spaces, a dash and
    // two spaces.
    EXPECT_EQ(viewer->Memo1->toPlainText(), "09:05:03  -  Fehler 101 - procedure ergebnis\n09:05:03  -  gesichert");
}

// One clicked line leaves the label empty. A second gives 10:13:07,45 minus 10:12:05,20 = 62,25 s,
// shown as 1:02,25. Button2 then splits it into minutes 1 and seconds 02,25, puts it in front of
// the seeded entry, and moves focus to the start number.
TEST_F(EventLogViewerTest, TwoClickedLinesGiveTheirDifferenceWhichIsTakenOver) {
    writeClockLog(" Datei angelegt\r\n 0012 10:12:05,20 00\r\n 0013 10:13:07,45 00\r\n");
    open();
    clickLine(1);
    EXPECT_TRUE(viewer->Label1->Caption().isEmpty());
    clickLine(2);
    EXPECT_EQ(viewer->Label1->Caption(), "1:02,25");
    QTest::mouseClick(viewer->Button2, Qt::LeftButton);
    EXPECT_EQ(main.minutes->Text(), "1");
    EXPECT_EQ(main.seconds->Text(), "02,25");
    EXPECT_EQ(main.receivedTimes->Items().all(), QStringList({"1:02,25", "01:10,00"}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == main.startNumber; }));
}

TEST_F(EventLogViewerTest, OneSelectedLineShowsItsOwnTimeOnZeitRechnen) {
    writeClockLog(" 0012 10:12:05,20 00\r\n");
    open();
    clickLine(0);
    QTest::mouseClick(viewer->Button1, Qt::LeftButton);
    // The line's own time is shown without its hour: 10:12:05,20 gives 12:05,20.
    EXPECT_EQ(viewer->Label1->Caption(), "12:05,20");
}

TEST_F(EventLogViewerTest, NegativeDifferenceIsNotTakenOver) {
    // Lines in reverse order: 10:12:05,20 minus 10:13:07,45 gives -1:02,25. Button2 refuses it
    // with one message and changes no field.
    writeClockLog(" 0013 10:13:07,45 00\r\n 0012 10:12:05,20 00\r\n");
    open();
    clickLine(0);
    clickLine(1);
    EXPECT_EQ(viewer->Label1->Caption(), "-1:02,25");
    QTest::mouseClick(viewer->Button2, Qt::LeftButton);
    EXPECT_TRUE(main.minutes->Text().isEmpty());
    EXPECT_EQ(main.receivedTimes->Items().count(), 1);
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("Eine negative Zeit kann nicht übernommen werden.")}));
}

// The header line holds no time, so differencing it ends in the error handler, which shows exactly
// one box starting with ERROR:.
TEST_F(EventLogViewerTest, LineWithoutTimeEndsInTheErrorHandler) {
    writeClockLog(" Datei angelegt\r\n 0012 10:12:05,20 00\r\n");
    open();
    clickLine(0);
    clickLine(1);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith("ERROR: ")) << boxes.texts().first().toStdString();
}

}  // namespace
