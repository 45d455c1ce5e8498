// The main window's "Datei" items for the driver and club file, over a
// temporary event folder.

#include "platform/dbase/database.h"
#include "platform/ui/filechooser.h"
#include "tests/support/mainfixture.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

// While it exists, ChosenFile answers every open and save dialog with one fixed path. A later
// ChosenFile replaces the earlier one, and every destructor clears the chooser, whatever order
// they were made in.
class ChosenFile : public ui::FileChooser {
  public:
    explicit ChosenFile(QString path) : path_(std::move(path)) { ui::setFileChooser(this); }
    ~ChosenFile() override { ui::setFileChooser(nullptr); }
    QString saveFile(const QString&, const QString&, const QString&) override { return path_; }
    QString openFile(const QString&, const QString&, const QString&) override { return path_; }

  private:
    QString path_;
};

// An empty array when the file cannot be opened, so a missing output fails the startsWith checks
// and nothing throws.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in this void helper ends only the helper; the calling test carries on after a failed
// open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Saving from the event folder writes a driver line for Lang with club 2 first, and a club line
// for club 2 after a CRLF.
TEST(DriverClubMenu, SavingWritesTheDriversAndClubsOfTheEventFolder) {
    mainfixture::MainWindow w({{.startnr = 4, .name = "Lang", .vorname = "Max", .clubnummer = 2}});
    QTemporaryDir out;
    ChosenFile chosen(out.path() + "/Fahrer-DB.txt");
    w.form().FahrerDatenbankspeichern1->trigger();

    const QByteArray bytes = contents(out.path() + "/Fahrer-DB.txt");
    EXPECT_TRUE(bytes.startsWith("F$1004# 2# m# Lang# Max# ")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\r\nC$2# MSC 2# ")) << bytes.constData();
    EXPECT_TRUE(w.dialogs().texts().isEmpty());
}

// Reading replaces the drivers, whose numbers the day's participants
// carry: refused while any is entered.
TEST(DriverClubMenu, ReadingABadFileTellsTheOperatorAndKeepsTheDrivers) {
    mainfixture::MainWindow w({{.startnr = 4, .name = "Lang", .vorname = "Max"}});
    QTemporaryDir in;
    writeFile(in.path() + "/Fahrer-DB.txt", "F$zwei# 1# m# Neu# Eva# # # # # # D# 0#\r\n");
    ChosenFile chosen(in.path() + "/Fahrer-DB.txt");
    w.form().FahrerDatenbankeinlesen1->trigger();
    // The first read is refused because the event folder still holds a participant.
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Einlesen nicht möglich, solange Fahrer zur Tageswertung erfasst sind"});

    {
        dbase::TDatabase db;
        db.OpenFolder(w.folder().path());
        dbase::TQuery q(db);
        dbase::setSql(q, "delete from teilnehmer");
        dbase::execute(q);
    }
    w.dialogs().clear();
    w.form().FahrerDatenbankeinlesen1->trigger();
    ASSERT_EQ(w.dialogs().texts().size(), 1);
    EXPECT_TRUE(w.dialogs().texts().first().contains("Zeile 1 der Fahrer-Datei"))
        << w.dialogs().texts().first().toStdString();
    // Answering No to the overwrite question leaves the chosen file with its bad contents, which
    // proves the drivers were neither replaced nor saved over it.
    w.dialogs().answerNext(ui::Answer::No);
    w.form().FahrerDatenbankspeichern1->trigger();
    EXPECT_TRUE(contents(in.path() + "/Fahrer-DB.txt").startsWith("F$zwei#"));
    EXPECT_EQ(w.dialogs().texts().last(), QStringLiteral("Achtung! Datei vorhanden! Überschreiben??? "));

    // A second chooser names a path that does not exist yet, so the save writes without asking.
    // The driver written is still Lang, so the failed read kept the drivers.
    ChosenFile other(in.path() + "/danach.txt");
    w.form().FahrerDatenbankspeichern1->trigger();
    EXPECT_TRUE(contents(in.path() + "/danach.txt").startsWith("F$1004# 1# m# Lang# Max# "));
}

}  // namespace
