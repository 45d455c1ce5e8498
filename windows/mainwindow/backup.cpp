// The day file from the menu, the automatic backup every minute and the
// start-up one-shot that switches the backup on, checks for a newer
// published version and proposes the first driver.
#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/logs.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"
#include "output/dayfile/backupfiles.h"
#include "output/dayfile/dayfile.h"
#include "platform/dbase/database.h"
#include "platform/net/network.h"
#include "platform/shell/documents.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/statusbar.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <optional>
#include <stdexcept>

namespace {

// The maker's web presence: the update check asks its server for the newest
// published version code and names it in the update message. A real server
// comes only from the settings file ([Update] Server=, Web=); the default
// names lie under the reserved .example domain, so that a program nobody
// configured contacts no one's machine.
struct UpdateServer {
    QString host;
    QString web;
};

UpdateServer updateServer() {
    const settings::IniFile ini(settings::settingsFilePath());
    const QString section = QStringLiteral("Update");
    return {ini.readString(section, QStringLiteral("Server"), QStringLiteral("www.quirlbahn.example")),
            ini.readString(section, QStringLiteral("Web"), QStringLiteral("www.quirlbahn.example"))};
}

// The organiser's name and the event date as the settings dialog shows them.
QString organiser() { return Form4 ? Form4->Label1->Caption() : pub_veranstalter; }
QString eventDate() { return Form4 ? Form4->Edit2->Text() : pub_vadatum; }

// A failed backup is reported in a box that a timer opens; while it is
// open the next minutes keep writing backups and logging failures, but do
// not stack another box on top of it.
bool backupMessageOpen = false;

void reportBackupFailure(const QString& text) {
    try {
        logs::logError(text);
    } catch (const std::runtime_error&) {
        // The log may sit on the same full disk; the box still tells the operator.
    }
    if (backupMessageOpen) return;
    backupMessageOpen = true;
    const auto reopen = qScopeGuard([] { backupMessageOpen = false; });
    ui::dialogs().information(text);
}

// The backup named after the time of writing and the organiser.
void sichereTageswertung(dbase::TDatabase& db) {
    const QDateTime now = logs::now();
    const QString folder = dayfile::backupFolder(pub_basisordner, now.date());
    if (!dayfile::ensureFolder(folder)) {
        reportBackupFailure(QStringLiteral("Sicherung ") + folder + QStringLiteral(" nicht möglich"));
        return;
    }
    const QString name = dayfile::backupName(now.time(), organiser(), folder);
    try {
        dayfile::speichereTageswertung(db, folder + name);
    } catch (const std::exception& e) {
        reportBackupFailure(QStringLiteral("Sicherung ") + folder + name + QStringLiteral(" nicht möglich: ") +
                            QString::fromStdString(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return;
    }
    pub_fehlertext = folder + name + QStringLiteral(" gesichert");
    schreibeProtokoll();
}

const QString dayFileTitle = QStringLiteral("Tageswertung einlesen");

// The published version code when it is greater than the program's own;
// nothing for an equal or smaller one, a text that is no whole number, or
// no answer at all.
std::optional<int> newerPublishedVersion(const QString& updateHost) {
    try {
        const QByteArray body = net::network().httpGet(
            QStringLiteral("http://") + updateHost + QStringLiteral("/quirlversion.txt"),
            {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}});
        // A line end after the number is still the number.
        const QString text = QString::fromLatin1(body).trimmed();
        static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,9}$"));
        bool ownOk = false;
        const int own = pub_version.trimmed().toInt(&ownOk);
        if (!whole.match(text).hasMatch() || !ownOk) return std::nullopt;
        const int published = text.toInt();
        if (published > own) return published;
    } catch (const net::NetError&) {
        // No answer is no update: the check stays silent.
    }
    return std::nullopt;
}

}  // namespace

void TForm1::Dateispeichern1Click() {
    // The day file replaces a file of the chosen name without asking.
    QString name = ui::saveFileOfKind(QStringLiteral("Tageswertung"), QStringLiteral("Tageswertung speichern"),
                                      dayfile::defaultSaveName(organiser(), eventDate(), Database1->folder()),
                                      Database1->folder());
    if (name.isEmpty()) return;
    if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) name.chop(4);
    dayfile::speichereTageswertung(*Database1, name);
}

// Day files are read from where they were last saved or read, at first
// from the data folder; an empty name when the operator cancelled.
void TForm1::Dateiffnen1Click() {
    readDayFile(
        ui::openFileOfKind(QStringLiteral("Tageswertung"), dayFileTitle, QStringLiteral("-"), Database1->folder()));
}

void TForm1::WertungausAutosicherungeinlesen1Click() {
    readDayFile(ui::fileChooser().openFile(dayFileTitle, QStringLiteral("-"), dayfile::backupRoot(pub_basisordner)));
}

void TForm1::AutomatischeSicherung1Click() {
    const bool switchOn = !Timer1->isActive();
    AutomatischeSicherung1->setChecked(switchOn);
    for (ui::Label* label : {Label34, Label35, Label37}) label->setVisible(!switchOn);
    if (!switchOn) {
        Timer1->stop();
        StatusBar1->setSimpleText(QStringLiteral("Automatische Sicherung ausgeschaltet"));
        return;
    }
    Timer1->start();
    StatusBar1->setSimpleText(QStringLiteral("Automatische Sicherung in ") + dayfile::backupRoot(pub_basisordner) +
                              QStringLiteral(" aktiviert"));
    sichereTageswertung(*Database1);
}

void TForm1::Timer1Timer() { sichereTageswertung(*Database1); }

void TForm1::Sicherungsordner1Click() {
    const QString folder = pub_basisordner + QStringLiteral("/quirlbahn");
    // Before the first log or backup the folder does not exist yet; the
    // operator is shown it empty rather than an error.
    QDir().mkpath(folder);
    oeffneDokument(folder);
}

void TForm1::Timer2Timer() {
    // A one-shot: stopped before anything that can open a message box, as a
    // box runs the event loop and the timer would fire again beneath it.
    Timer2->stop();
    StatusBar1->setSimpleText(QStringLiteral("Bitte aktivieren Sie die automatische Sicherung (ALT+S)"));
    if (!Timer1->isActive()) AutomatischeSicherung1Click();
    net::Network& network = net::network();
    if (network.online()) {
        const UpdateServer server = updateServer();
        network.ping(server.host, server.host.toUtf8());
        if (newerPublishedVersion(server.host))
            ui::dialogs().information(QStringLiteral("Ein aktulles update ist verfügbar\n\r") +
                                      QStringLiteral("Bitte informieren Sie sich auf ") + server.web);
    }
    bestimmeLauf();
}

void TForm1::IdIcmpClient1Reply() {}
