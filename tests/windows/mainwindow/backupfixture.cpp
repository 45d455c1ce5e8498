/*
 * Builds the backup tests' main window over three participants and binds the log clock to the
 * fixture's clock field, so log entries follow whatever time the test sets. The constructor also
 * fills the settings dialog with organiser and date, and the destructor hands logs::setClock an
 * empty function. File dialogs are answered from a queue in call order, and each call records the
 * folder it was offered. The helpers read back the backup folder for the clock's date, the
 * protocol log, the status text and the table's start numbers.
 */
#include "tests/windows/mainwindow/backupfixture.h"

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/logs.h"
#include "output/dayfile/backupfiles.h"
#include "platform/dbase/database.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include "platform/ui/statusbar.h"

namespace {

std::vector<mainfixture::Participant> threeParticipants() {
    return {{.startnr = 7, .name = "Adler", .vorname = "Jo", .traing = 50},
            {.startnr = 8, .name = "Berg", .vorname = "Al", .traing = 51, .zeit1 = 62.45, .straf1 = 2, .lauf_1 = 64.45},
            {.startnr = 9, .klasse = 2, .name = "Carus", .vorname = "Bo", .gesamt = 9998}};
}

}  // namespace

BackupWindow::BackupWindow() : window(threeParticipants()), form(window.form()) {
    // The lambda captures this, so it must be replaced before the fixture goes away; the
    // destructor does that.
    logs::setClock([this] { return clock; });
    // The organiser and the date as the settings dialog shows them.
    Form4->Label1->setCaption(QStringLiteral("MSC Quirl"));
    Form4->Edit2->setText(QStringLiteral("12.06.2004"));
}

BackupWindow::~BackupWindow() { logs::setClock({}); }

// Save dialogs take answers from the same queue as open dialogs and record their folder in the
// same list, so answers are used up in the order the dialogs appear.
QString QueuedFileChooser::saveFile(const QString& title, const QString& fileName, const QString& folder) {
    return openFile(title, fileName, folder);
}

QString QueuedFileChooser::openFile(const QString&, const QString& fileName, const QString& folder) {
    folders.append(folder);
    // An empty result means the dialog was cancelled, and an empty queue counts as cancelled too.
    if (answers.isEmpty()) return {};
    const Answer answer = answers.takeFirst();
    if (!answer.accept) return {};
    if (!answer.file.isEmpty()) return answer.file;
    // For example, folder F and name "QBWertung_MSC Quirl_12-06-2004" give F/QBWertung_MSC
    // Quirl_12-06-2004.txt.
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(fileName + QStringLiteral(".txt"));
}

// The folder follows the clock's date, so after clock.addDays(1) it names a different folder.
QString BackupWindow::backupFolder() const { return dayfile::backupFolder(pub_basisordner, clock.date()); }

QStringList BackupWindow::backupFiles() const { return QDir(backupFolder()).entryList(QDir::Files, QDir::Name); }

QByteArray BackupWindow::readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString BackupWindow::protocol() const { return mainfixture::readLog(logs::protocolLogPath()); }

QString BackupWindow::statusText() const { return form.StatusBar1->SimpleText(); }

// Opens its own connection to the event folder, and the query has no ordering, so rows come in
// table order.
QStringList BackupWindow::startNumbers() {
    dbase::TDatabase db;
    db.OpenFolder(window.folder().path());
    dbase::TQuery q(db);
    dbase::setSql(q, "select startnr from teilnehmer");
    q.Open();
    QStringList numbers;
    for (; !q.Eof(); q.Next()) numbers << q.FieldByName("startnr").AsString();
    return numbers;
}
