/*
 * Tests of the main window's start-up, built on MainWindowFixture. Each test prepares a settings
 * file, data files, a printer catalog or a scripted dialog answer, calls start() to create the
 * windows, and then checks the shared pub_ state, the menu checks, the window size, the captions
 * or the files written. A test that starts a second time calls stop() in between, and stop() is
 * where the reuse list gets written out. The StartUpFailure test does without the fixture and
 * calls createWindows() in an isolated home.
 */
#include "tests/windows/mainwindow/startfixture.h"

#include "app/windows.h"
#include "core/data/mainstate.h"
#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "platform/dbase/database.h"
#include "platform/print/recordingprinter.h"
#include "platform/shell/printers.h"
#include "platform/ui/statusbar.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {

// WriteOnly truncates an existing file. If the open fails, ASSERT_TRUE leaves only this helper,
// and the calling test is marked failed but keeps running.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

using StartUp = MainWindowFixture;

TEST_F(StartUp, StoredClassFilterDoesNotSurviveTheRestart) {
    // The settings text uses CRLF line ends. It stores class filter 4 and an event title; the
    // expectations show the filter back at class 1 while the title is kept.
    writeSettings("[KL-Filter]\r\nKLFilter=4\r\n[pub_vatitel]\r\nVATitel=Großer Preis\r\n");
    // These values are set before start() so the expectations can show them being overwritten with
    // "gesamt" and "lf2".
    pub_sortfeld = "traing";
    pub_lauf = "trg";
    start();
    EXPECT_EQ(pub_klasse, 1);
    EXPECT_EQ(pub_sortfeld, "gesamt");
    EXPECT_EQ(pub_lauf, "lf2");
    EXPECT_EQ(pub_listtitel, "vorläufiges Gesamtergebnis");
    EXPECT_EQ(pub_vatitel, "Großer Preis");
}

TEST_F(StartUp, PrintsCarryTheEventTitleFromTheSettingsFileRightAfterTheStart) {
    writeSettings("[pub_vatitel]\r\nVATitel=Großer Preis\r\n[VA-Datum]\r\nDatum=12.12.2026\r\n");
    start();
    print::RecordingPrinter printer;
    // For the scope of usePrinter, output triggered by P11 goes to the recording printer, so its
    // texts can be counted.
    const print::ScopedPrinter usePrinter(printer);
    Form1->P11->trigger();
    EXPECT_EQ(printer.textsEqualTo("Großer Preis").size(), 1u);
    // The date from [VA-Datum] is printed with an "am " prefix, exactly once.
    EXPECT_EQ(printer.textsEqualTo("am 12.12.2026").size(), 1u);
}

TEST_F(StartUp, SettingsFileSetsMenuChecksAndWindowSize) {
    writeSettings(
        "[Print_Wohnort]\r\nOrtDrucken=0\r\n[TAGH520]\r\nTAGH-CP520-aktiv=0\r\n"
        "[FORM-Height]\r\nHeight=900\r\n[FORM-width]\r\nWidth=1200\r\n");
    start();
    EXPECT_FALSE(Form1->AusdruckmitWohnort1->isChecked());
    // The settings file has no entry for this item, so it keeps its checked default.
    EXPECT_TRUE(Form1->AusdruckmitLizenz1->isChecked());
    EXPECT_FALSE(Form1->TAGHEUERCP5201->isChecked());
    // The FORM-width and FORM-Height sections give the size as width 1200, height 900.
    EXPECT_EQ(Form1->size(), QSize(1200, 900));
}

TEST_F(StartUp, WithoutSettingsFileTheDesignStatesHold) {
    start();
    EXPECT_TRUE(Form1->AusdruckmitWohnort1->isChecked());
    EXPECT_TRUE(Form1->TAGHEUERCP5201->isChecked());
    // The default 800 x 600 would hide the entry fields: the window grows
    // to its contents where the screen has room.
    const QSize room = Form1->screen()->availableGeometry().size();
    // std::min caps the expectation at the screen's free area. On a 1280 by 600 free area the
    // checks become width >= 1000 and height >= 600.
    EXPECT_GE(Form1->width(), std::min(1000, room.width()));
    EXPECT_GE(Form1->height(), std::min(662, room.height()));
    EXPECT_EQ(Form1->Label9->Caption(), "Trainingslauf");
    EXPECT_EQ(Form1->Label51->Caption(), "-");
    EXPECT_TRUE(Form1->Label50->Caption().startsWith("V "));
    EXPECT_TRUE(Form1->Caption().endsWith(" - Win7-Win10  -  HEUER - ALGE"));
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Bitte aktivieren Sie die automatische Sicherung");
    EXPECT_EQ(pub_punktemodus, 9);
    // The base folder is taken from XDG_DATA_HOME as the fixture sets it.
    EXPECT_EQ(pub_basisordner, qEnvironmentVariable("XDG_DATA_HOME"));
    EXPECT_TRUE(dialogs_.boxes().isEmpty());
}

static QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be read yields the text "(missing)", so a failed comparison shows that
    // marker instead of empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The reuse list lives in the program's data folder; a list left in the
// current directory by an earlier start is taken over once.
TEST_F(StartUp, ReuseListComesFromTheDataFolderOrOnceFromTheCurrentDirectory) {
    const QString kept = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("quirlbahn/backlist.txt");
    const QString leftOver = QDir(workFolder()).filePath("backlist.txt");
    // Entries are CRLF-terminated times, and they load in file order.
    writeFile(leftOver, "01:02,35\r\n00:59,99\r\n");
    start();
    EXPECT_EQ(pub_backlist, (QStringList{"01:02,35", "00:59,99"}));
    // Dropping the last entry before stop() shows that the list is saved from pub_backlist at
    // stop, one CRLF line per entry.
    pub_backlist.removeLast();
    stop();
    EXPECT_EQ(readFile(kept), QByteArray("01:02,35\r\n"));

    start();  // the list kept in the data folder, not the one left over
    EXPECT_EQ(pub_backlist, QStringList{"01:02,35"});
    stop();
    // With both files gone, the third start finds no list and begins empty.
    QFile::remove(leftOver);
    QFile::remove(kept);
    start();
    EXPECT_TRUE(pub_backlist.isEmpty());
}

TEST_F(StartUp, ReuseListIsSavedWhereverTheProgramWasStarted) {
    // The current directory is the root folder, yet the list still goes to the data folder and
    // nothing is written into workFolder().
    QDir::setCurrent("/");
    start();
    pub_backlist = QStringList{"01:02,35", "00:12,30"};
    stop();
    QDir::setCurrent(workFolder());
    EXPECT_TRUE(dialogs_.boxes().isEmpty());
    EXPECT_EQ(readFile(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("quirlbahn/backlist.txt")),
              QByteArray("01:02,35\r\n00:12,30\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(workFolder()).filePath("backlist.txt")));
    // After stop() both window pointers are reset to null.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form10, nullptr);
}

TEST_F(StartUp, PdfPrinterFlagFollowsTheExactPrinterName) {
    struct Case {
        QList<shell::PrinterEntry> printers;
        quint8 expected;
    };
    // Only the second case has an entry named exactly "pdf", and only it expects 1. An entry whose
    // name merely contains PDF gives 0.
    const Case cases[] = {
        {{{"Office_Laser", "", true}}, 0},
        {{{"Office_Laser", "", true}, {"pdf", "FreePDF XP", false}}, 1},
        {{{"FreePDF_XP", "FreePDF", false}}, 0},
    };
    for (const Case& c : cases) {
        // The lambda captures the case by copy, so the catalog remains valid for the whole
        // start().
        shell::setPrinterCatalog([c] { return c.printers; });
        start();
        EXPECT_EQ(pub_pdfdrucker, c.expected);
        stop();
    }
    // An empty catalog function is set so that later tests fall back to the default catalog.
    shell::setPrinterCatalog({});
}

TEST_F(StartUp, ReconnectTimerRunsOnceAfterOneSecond) {
    start();
    EXPECT_TRUE(Form1->Timer3->isActive());
    EXPECT_EQ(Form1->Timer3->interval(), 1000);
    EXPECT_EQ(Form1->Timer2->interval(), 500);
    // The stored device choice (HEUER CP 520 by default) reconnects COM2.
    auto device = std::make_unique<comm::FakeComm>();
    comm::FakeComm& fake = *device;
    // The fake is installed before the timer handler runs, so the reconnect opens it. The
    // reference stays usable after ownership moves to ComPort1.
    Form1->ComPort1->SetDevice(std::move(device));
    Form1->Timer3Timer();
    // The handler stops Timer3 itself, which is why it fires once.
    EXPECT_FALSE(Form1->Timer3->isActive());
    EXPECT_TRUE(fake.calls().contains("CreateFile \\\\.\\COM2"));
}

TEST_F(StartUp, EveryWindowIsCreatedWithItsCaption) {
    start();
    QStringList captions;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ui::Form*>(w)) captions.append(w->windowTitle());
    captions.removeOne(Form1->Caption());
    captions.sort();
    QStringList expected{"info",
                         "Teilnehmer zur Tageswertung erfassen...",
                         "Fahrer in Datenbank aufnehmen",
                         "Startnummer ändern",
                         "Grundeinstellungen",
                         "Korrektur Laufzeit 1",
                         "Clubverwaltung",
                         "Club ändern",
                         "Fahrer - Datenbank-Verwaltung",
                         "Mannschafts-Wertung",
                         "Neuen Club aufnehmen:",
                         "Fahrerdaten ändern",
                         "Neuer Club....",
                         "Form35",
                         "Netzwerk-Einrichtung",
                         "Schreibfehler-Berichtigung bei Club...",
                         "Teilnehmer einen anderen Club zuweisen...",
                         "Klasse ändern",
                         "Startnummern auslosen",
                         "Ereignisprotokoll",
                         "Fahrerdaten korrigieren",
                         "Quirlbahn Infoschirm",
                         "Comport eintragen:",
                         "Teilnehmer nach Namen suchen...."};
    // Both lists are sorted, so the order in which the windows are created does not matter.
    expected.sort();
    EXPECT_EQ(captions, expected);
}

TEST(StartUpFailure, MissingAliasOrTableEndsWithAGermanReason) {
    testenv::IsolatedHome home;
    try {
        // No alias exists in the fresh home, so creation throws before Form1 is set, and the
        // message names the alias quirl15.
        createWindows();
        FAIL() << "no error for a missing alias";
    } catch (const dbase::EDatabaseError& e) {
        EXPECT_NE(e.message().indexOf("quirl15"), -1) << e.message().toStdString();
    }
    EXPECT_EQ(Form1, nullptr);

    const QString folder = home.home() + "/leer";
    QDir().mkpath(folder);
    // Pointing the alias at an empty folder moves the failure to the tables, and all three missing
    // names appear in one message.
    dbase::writeAlias("quirl15", folder);
    try {
        createWindows();
        FAIL() << "no error for missing tables";
    } catch (const dbase::EDatabaseError& e) {
        EXPECT_NE(e.message().indexOf("teilnehmer.dbf, fahrer.dbf, clubs.dbf"), -1) << e.message().toStdString();
    }
    EXPECT_EQ(Form1, nullptr);
}

// A participants table whose header counts three records it does not hold.
class DamagedTableAtStart : public MainWindowFixture, public ::testing::WithParamInterface<ui::Answer> {};

TEST_P(DamagedTableAtStart, OperatorIsAskedDefaultNoAndOnlyYesRepairs) {
    const QString file = QDir(dataFolder()).filePath("teilnehmer.dbf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // In the dBase header, bytes 4 to 7 hold the record count. Setting the low byte to 3 makes the
    // header claim three records.
    bytes[4] = 3;
    writeFile(file, bytes);
    // For Ok nothing is scripted, so the box returns its default, and the buttons check expects
    // that default to be No.
    if (GetParam() != ui::Answer::Ok) dialogs_.answerNext(GetParam());
    start();
    ASSERT_FALSE(dialogs_.boxes().isEmpty());
    const ui::ScriptedDialogs::Box& box = dialogs_.boxes().first();
    EXPECT_EQ(box.buttons, ui::Buttons::YesNoDefaultNo);
    EXPECT_NE(
        box.text.indexOf(QString::fromUtf8("Die Tabelle „teilnehmer.dbf“ ist beschädigt: ihr Kopf nennt 3 Datensätze")),
        -1)
        << box.text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // Only Yes rewrites the count to 0 and leaves no damaged table; any other answer leaves the
    // file byte for byte as written and one table marked damaged.
    if (box.answer == ui::Answer::Yes) {
        EXPECT_EQ(after[4], 0);
        EXPECT_TRUE(Form1->Database1->damagedTables().empty());
    } else {
        EXPECT_EQ(after, bytes);
        EXPECT_EQ(Form1->Database1->damagedTables().size(), 1u);
    }
}

// Ok stands for "the operator just presses Return": the default answer.
INSTANTIATE_TEST_SUITE_P(Answers, DamagedTableAtStart,
                         ::testing::Values(ui::Answer::Ok, ui::Answer::No, ui::Answer::Yes));
