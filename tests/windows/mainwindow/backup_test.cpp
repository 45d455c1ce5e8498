// The day file from the menu and the automatic backup in the main window.
#include "core/data/mainstate.h"
#include "output/dayfile/backupfiles.h"
#include "platform/shell/documents.h"
#include "platform/text/cp1252.h"
#include "platform/ui/statusbar.h"
#include "tests/windows/mainwindow/backupfixture.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

namespace {

const QString firstBackup = "14-05-00_autosave_MSC Quirl.txt";
const QByteArray participant7 = "1007#7#1#0#0#50#0#0#0#0#0#0#0#0#0#1#0#\r\n";

TEST_F(BackupWindow, AltSSwitchesTheBackupOnAndWritesTheFirstFileAtOnce) {
    ASSERT_TRUE(window.showActive());
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);

    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 60000);
    EXPECT_TRUE(form.AutomatischeSicherung1->isChecked());
    for (ui::Label* label : {form.Label34, form.Label35, form.Label37}) EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(statusText(), "Automatische Sicherung in " + pub_basisordner + "/quirlbahn/QBsicherung aktiviert");
    EXPECT_EQ(backupFiles(), QStringList{firstBackup});
    const QByteArray content = readFile(backupFolder() + firstBackup);
    EXPECT_TRUE(content.startsWith(participant7)) << content.constData();
    EXPECT_EQ(content.count("\r\n"), 3);
    EXPECT_TRUE(protocol().contains(backupFolder() + "14-05-00_autosave_MSC Quirl gesichert\r\n"))
        << protocol().toStdString();
}

// A menu hint (the mouse passing a menu item) shows over the status text and
// leaves it as it was once the mouse moves on.
TEST_F(BackupWindow, TheBackupStatusStaysWhenTheMouseMovesOverAMenu) {
    ASSERT_TRUE(window.showActive());
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    const QString shown = statusText();
    ASSERT_TRUE(shown.startsWith("Automatische Sicherung in "));
    for (const QString& tip : {QStringLiteral("Hinweis eines Menüpunkts"), QString()}) {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(&form, &event);
    }
    EXPECT_EQ(statusText(), shown);
    EXPECT_TRUE(form.StatusBar1->findChild<QLabel*>("statusText")->isVisible());
    EXPECT_TRUE(form.StatusBar1->currentMessage().isEmpty());
}

TEST_F(BackupWindow, EveryMinuteANewFileNamedAfterTheTimeOfWriting) {
    form.AutomatischeSicherung1->trigger();
    clock = clock.addSecs(60);
    form.Timer1Timer();
    form.Timer1Timer();  // the same second: the file is written again
    EXPECT_EQ(backupFiles(), (QStringList{firstBackup, "14-06-00_autosave_MSC Quirl.txt"}));
}

TEST_F(BackupWindow, ABackupAtTheSameTimeOnALaterDayKeepsTheEarlierDaysFile) {
    form.AutomatischeSicherung1->trigger();
    const QString earlier = backupFolder() + firstBackup;
    clock = clock.addDays(1);
    form.Timer1Timer();
    EXPECT_TRUE(QFile::exists(earlier));
    EXPECT_EQ(backupFiles(), QStringList{firstBackup});
    EXPECT_NE(earlier, backupFolder() + firstBackup);
}

TEST_F(BackupWindow, DoubleClickOnTheHintSwitchesTheBackupOffAgain) {
    form.AutomatischeSicherung1->trigger();
    form.Label37->show();  // hidden while the backup runs; shown here to be clicked
    QTest::mouseDClick(form.Label37, Qt::LeftButton);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.AutomatischeSicherung1->isChecked());
    for (ui::Label* label : {form.Label34, form.Label35, form.Label37}) EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(statusText(), "Automatische Sicherung ausgeschaltet");
}

TEST_F(BackupWindow, AFolderThatCannotBeCreatedIsReportedAndNothingWritten) {
    const QString blocker = window.home() + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    pub_basisordner = blocker;
    form.AutomatischeSicherung1->trigger();
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Sicherung " + blocker + "/quirlbahn/QBsicherung/2026-12-12/ nicht möglich"});
    EXPECT_FALSE(protocol().contains("gesichert"));
    EXPECT_TRUE(form.Timer1->isActive()) << "the next minute tries again";
}

TEST_F(BackupWindow, AFailingFolderShowsOneBoxEvenWhenTheNextMinuteComesWhileItIsOpen) {
    pub_basisordner = window.home() + "/blocker";
    QFile file(pub_basisordner);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    window.dialogs().whileOpen = [this](const ui::ScriptedDialogs::Box&) { form.Timer1Timer(); };
    form.Timer1Timer();
    EXPECT_EQ(window.dialogs().boxes().size(), 1);
    window.dialogs().whileOpen = nullptr;
    form.Timer1Timer();
    EXPECT_EQ(window.dialogs().boxes().size(), 2);
}

// A backup that cannot be written (here: a folder stands where the file
// would go) is reported and logged, never logged as saved; the minutes
// after it keep writing backups while the box is still open, and a second
// failure under the open box is logged without another box.
TEST_F(BackupWindow, AFailedBackupIsLoggedAndTheNextMinutesGoOnWhileTheBoxIsOpen) {
    form.AutomatischeSicherung1->trigger();
    const auto blockMinute = [this](int minute) {
        ASSERT_TRUE(
            QDir().mkpath(backupFolder() + QString("14-%1-00_autosave_MSC Quirl.txt").arg(minute, 2, 10, QChar('0'))));
    };
    blockMinute(6);
    blockMinute(8);
    window.dialogs().whileOpen = [this](const ui::ScriptedDialogs::Box&) {
        window.dialogs().whileOpen = nullptr;
        for (int i = 0; i < 3; ++i) {  // minutes 7, 8 and 9
            clock = clock.addSecs(60);
            form.Timer1Timer();
        }
    };
    clock = clock.addSecs(60);
    form.Timer1Timer();

    ASSERT_EQ(window.dialogs().texts().size(), 1) << window.dialogs().texts().join("|").toStdString();
    EXPECT_TRUE(window.dialogs().texts()[0].startsWith("Sicherung " + backupFolder() +
                                                       "14-06-00_autosave_MSC Quirl nicht möglich"))
        << window.dialogs().texts()[0].toStdString();
    EXPECT_TRUE(window.dialogs().texts()[0].contains("(Ist ein Ordner)")) << "the cause in German";
    const QString log = protocol();
    for (const char* failed : {"14-06-00", "14-08-00"}) {
        EXPECT_TRUE(log.contains(QString("%1_autosave_MSC Quirl nicht möglich").arg(failed))) << failed;
        EXPECT_FALSE(log.contains(QString("%1_autosave_MSC Quirl gesichert").arg(failed))) << failed;
    }
    for (const char* saved : {"14-07-00", "14-09-00"})
        EXPECT_TRUE(log.contains(QString("%1_autosave_MSC Quirl gesichert").arg(saved))) << saved;
    EXPECT_TRUE(form.Timer1->isActive());
}

// The organiser's name comes from the settings file, where it may have been
// edited by hand: one of thousands of characters is cut in the file names,
// so that every minute still writes its backup and the day file is saved
// under the name offered.
TEST_F(BackupWindow, AnOrganiserOfThousandsOfCharactersStillGetsItsBackupsAndDayFile) {
    Form4->Label1->setCaption(QString("MSC Quirl Ä ").repeated(500));
    form.AutomatischeSicherung1->trigger();
    clock = clock.addSecs(60);
    form.Timer1Timer();
    acceptFileDialog({});
    form.Dateispeichern1->trigger();

    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
    const QStringList backups = backupFiles();
    ASSERT_EQ(backups.size(), 2);
    for (int minute : {0, 1}) {
        const QString name = backups[minute];
        EXPECT_TRUE(name.startsWith(QString("14-0%1-00_autosave_MSC Quirl Ä MSC").arg(5 + minute)));
        EXPECT_TRUE(protocol().contains(backupFolder() + name.chopped(4) + " gesichert\r\n"));
        EXPECT_EQ(readFile(backupFolder() + name).count("\r\n"), 3);
    }
    const QStringList saved = QDir(window.folder().path()).entryList({"QBWertung_*"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith("QBWertung_MSC Quirl Ä MSC") && saved[0].endsWith("_12-06-2004.txt"));
}

// The dialog offers the event's data folder, not the folder the program
// was started from.
TEST_F(BackupWindow, SavingFromTheMenuWritesTheOfferedNameWithOneTxt) {
    acceptFileDialog({});
    form.Dateispeichern1->trigger();
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
    const QString dataFolder = window.folder().path();
    const QStringList saved = QDir(dataFolder).entryList({"QBWertung_*"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1) << saved.join("|").toStdString();
    EXPECT_EQ(saved[0], "QBWertung_MSC Quirl_12-06-2004.txt");
    EXPECT_EQ(readFile(dataFolder + '/' + saved[0]).count("\r\n"), 3);
    EXPECT_TRUE(QDir().entryList({"QBWertung_*"}, QDir::Files).isEmpty());
}

// The day's participants are replaced only once the operator has said so:
// the question names the file and how many participants it holds against
// how many the day holds now, and "Nein" is its default. Afterwards every
// list and the fastest run of the day show the day read in.
TEST_F(BackupWindow, ReadingADayFileAsksFirstThenShowsTheDayReadIn) {
    const QString dayFile = window.home() + "/tag.txt";
    QFile file(dayFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "1008#8#1#51#0#51#62,45#2#64,45#60#0#60#0#124,45#60#1##\r\n"
        "1007#7#1#50#0#50#0#0#0#0#0#0#0#0#0#1##\r\n");
    file.close();
    const QString question = "Achtung! Die Tageswertung wird durch die Wertung aus dieser Datei ersetzt:\n" + dayFile +
                             "\n\nDie Datei enthält 2 Teilnehmer, die Tageswertung jetzt 3 Teilnehmer.\n\n"
                             "Tageswertung ersetzen?";
    acceptFileDialog(dayFile);
    form.Dateiffnen1->trigger();
    ASSERT_EQ(window.dialogs().boxes().size(), 1);
    EXPECT_EQ(window.dialogs().boxes()[0].text, question);
    EXPECT_EQ(window.dialogs().boxes()[0].buttons, ui::Buttons::YesNoDefaultNo);
    EXPECT_EQ(startNumbers(), (QStringList{"7", "8", "9"}));

    form.Panel19Click();  // the view after run 1
    ASSERT_EQ(pub_sortfeld, "lauf_1");
    window.dialogs().answerNext(ui::Answer::Yes);
    acceptFileDialog(dayFile);
    form.Dateiffnen1->trigger();
    EXPECT_EQ(window.dialogs().texts(), QStringList(2, question));
    EXPECT_EQ(startNumbers(), (QStringList{"8", "7"}));
    EXPECT_EQ(pub_sortfeld, "gesamt");
    EXPECT_EQ(form.ListBox3->Items().all(),
              (QStringList{"Pl\tNr\tNAME\tCLUB\tKl.\tZEIT", "1.\t8\tBerg Al\tMSC 1\t1\t2:04,45 (2)"}));
    EXPECT_EQ(form.ListBox2->Items().all(), QStringList{"7\tAdler Jo\tx\t--\t--"});
    EXPECT_EQ(form.Label38->Caption(), "1:00,00");
    EXPECT_EQ(form.Label36->Caption(), "8   Berg Al");
}

TEST_F(BackupWindow, ADayFileThatCannotBeConvertedLeavesTheParticipantsAndSaysWhy) {
    const QString dayFile = window.home() + "/fremd.txt";
    QFile file(dayFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1008#8#1#51#0#51#62.45#2#64.45#60#0#60#0#124.45#60#1##\r\n");
    file.close();
    acceptFileDialog(dayFile);
    form.Dateiffnen1->trigger();
    EXPECT_EQ(startNumbers(), (QStringList{"7", "8", "9"}));
    ASSERT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_TRUE(window.dialogs().texts()[0].startsWith("ERROR: Wertung aus " + dayFile + " nicht eingelesen"))
        << window.dialogs().texts()[0].toStdString();
}

TEST_F(BackupWindow, ABackupIsReadBackFromTheBackupFolder) {
    form.AutomatischeSicherung1->trigger();
    window.folder().add({{.startnr = 12, .name = "Dorn", .vorname = "Ed"}});
    acceptFileDialog(backupFolder() + firstBackup);
    window.dialogs().answerNext(ui::Answer::Yes);
    form.WertungausAutosicherungeinlesen1->trigger();
    EXPECT_EQ(files.folders, QStringList{pub_basisordner + "/quirlbahn/QBsicherung"});
    EXPECT_EQ(startNumbers(), (QStringList{"7", "8", "9"}));
}

// A day file is looked for where day files are kept: the data folder at
// first, then the folder the last one was saved in.
TEST_F(BackupWindow, TheReadDialogOpensWhereDayFilesAreSaved) {
    cancelFileDialog();
    form.Dateiffnen1->trigger();
    const QString elsewhere = window.home() + "/tage";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    acceptFileDialog(elsewhere + "/tag.txt");
    form.Dateispeichern1->trigger();
    cancelFileDialog();
    form.Dateiffnen1->trigger();
    EXPECT_EQ(files.folders, (QStringList{window.folder().path(), window.folder().path(), elsewhere}));
}

TEST_F(BackupWindow, CancellingADialogChangesNothing) {
    cancelFileDialog();
    form.Dateiffnen1->trigger();
    cancelFileDialog();
    form.Dateispeichern1->trigger();
    EXPECT_EQ(startNumbers(), (QStringList{"7", "8", "9"}));
    EXPECT_TRUE(QDir(window.home()).entryList({"QBWertung_*"}, QDir::Files).isEmpty());
}

TEST_F(BackupWindow, TheBackupFolderMenuOpensTheProgramsFolder) {
    QList<QUrl> opened;
    shell::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    form.Sicherungsordner1->trigger();
    shell::setUrlOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(pub_basisordner + "/quirlbahn")});
}

}  // namespace
