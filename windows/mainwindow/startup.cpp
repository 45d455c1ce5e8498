// Start-up of the main window: FormCreate, each step in the order the next
// one relies on, and the one-shot timer that reconnects the HEUER CP
// 520/540/545.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "core/data/repair.h"
#include "core/data/version.h"
#include "core/datafolder/datafolder.h"
#include "core/serial/handlererrors.h"
#include "core/settings/settingsfile.h"
#include "output/layout/listjob.h"
#include "output/layout/printnotice.h"
#include "platform/dbase/database.h"
#include "platform/shell/folders.h"
#include "platform/shell/printers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "windows/mainwindow/backlist.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString displayVersion = QString::fromLatin1(version::display);

QString mainCaption() {
    return QString::fromUtf8(version::product) + " Vers. " + displayVersion + " - Win7-Win10  -  HEUER - ALGE";
}

}  // namespace

void TForm1::FormCreate() {
    pub_basisordner = leseCommonFilesDir();
    datafolder::removeWriteLeftovers(pub_basisordner, Database1->folder(), printlayout::printFolder());
    const std::vector<datafolder::Refusal> unwritable = datafolder::unwritableTables(Database1->folder());
    // Said once every window exists, before the first time is stored.
    if (!unwritable.empty())
        QTimer::singleShot(0, this, [text = datafolder::unwritableTablesWarning(Database1->folder(), unwritable)] {
            ui::dialogs().warning(text);
        });
    Label51->setCaption(QStringLiteral("-"));
    Label9->setCaption(QStringLiteral("Trainingslauf"));
    pub_version = QString::fromLatin1(coredata::versionCode);
    pub_vorzeit = 0;
    pub_pdfdrucker = shell::containsPdfPrinter(shell::installedPrinters()) ? 1 : 0;
    move(0, 0);
    pub_clnr = 0;
    pub_uhrverbunden = 0;
    for (ui::Label* l : {Label1, Label4, Label8}) l->setCaption(QString());
    pub_listenzeit = 0;
    Label50->setCaption("V " + displayVersion);
    Label53->setCaption(QString());
    setCaption(mainCaption());
    pub_backlist = backlist::loadAtStart();
    // A table that cannot be written cannot be repaired either; trying
    // would end the start half-way, with the program's views not set up.
    if (!datafolder::refused(unwritable, QStringLiteral("fahrer"))) coredata::repairDriverTable(*Query1);
    if (!datafolder::refused(unwritable, QStringLiteral("clubs"))) coredata::repairClubTable(*Query1);
    // Every handler of the window kit already ends in zeigeFehler; the
    // serial port's event handlers report there too.
    serialport::setHandlerErrorReporter([](const QString& message) { ui::zeigeFehler(message); });
    // What a print tells the operator while its job is built.
    printlayout::setPrintNotice([](const QString& text) { ui::dialogs().information(text); });
    applySettings(settings::einstellungenLaden(settingsDefaults()));
    settings::setSettingsSource([this] { return currentSettings(); });
    pub_punktemodus = 9;
    Timer3->start();
    pub_sortfeld = QStringLiteral("gesamt");
    pub_lauf = QStringLiteral("lf2");
    pub_klasse = 1;
    pub_listtitel = QStringLiteral("vorläufiges Gesamtergebnis");
    ergebnis();
}

// What a missing key of the settings file leaves: the design states of the
// window and the event texts as they are.
settings::Settings TForm1::settingsDefaults() const {
    settings::Settings values;
    settings::fromGlobals(values);
    return values;
}

// The window's share of the settings file, as it stands now.
settings::Settings TForm1::currentSettings() const {
    settings::Settings values;
    settings::fromGlobals(values);
    values.ortDrucken = AusdruckmitWohnort1->isChecked();
    values.lizDrucken = AusdruckmitLizenz1->isChecked();
    values.port = comPortName();
    values.connected = comPortConnected();
    values.height = height();
    values.width = width();
    values.taghCp520 = TAGHEUERCP5201->isChecked();
    values.fullauto = CheckBox1->isChecked();
    return values;
}

void TForm1::applySettings(const settings::Settings& values) {
    settings::toGlobals(values);
    AusdruckmitWohnort1->setChecked(values.ortDrucken);
    AusdruckmitLizenz1->setChecked(values.lizDrucken);
    setComPortName(values.port);
    resize(values.width, values.height);
    growToShowContents();
    TAGHEUERCP5201->setChecked(values.taghCp520);
}

void TForm1::Timer3Timer() {
    Timer3->stop();
    if (TAGHEUERCP5201->isChecked()) uhrVerbinden(false);
}

// A stored or default size smaller than the window's contents would hide
// the entry fields behind scroll bars: the window starts at least as large
// as its contents, as far as the screen has room.
void TForm1::growToShowContents() {
    const QSize contents = contentArea_->widget()->size();
    const QSize chrome(contentArea_->frameWidth() * 2 + 2,
                       menuBar()->sizeHint().height() + statusBar()->sizeHint().height() + 2);
    QSize wanted = contents + chrome;
    if (QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size());
    resize(size().expandedTo(wanted));
}
