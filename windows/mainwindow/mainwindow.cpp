// Construction of the main window: the database first, so that a missing
// alias, table or field ends the start with one message before any control
// exists, then the controls, and FormCreate last.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/tables.h"
#include "core/logs/logs.h"
#include "core/serial/serialport.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "windows/mainwindow/tablerepair.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace {

const char* const eventAlias = "quirl15";

// The tables the main window works on from the first moment. Checked here
// so that a wrong folder ends in one clear message instead of a failing
// statement in the middle of start-up.
void requireEventTables(const QString& folder) {
    QStringList missing;
    for (const char* name : {"teilnehmer", "fahrer", "clubs"})
        if (coredata::findTableFile(folder, QString::fromLatin1(name)).isEmpty())
            missing.append(QString::fromLatin1(name) + ".dbf");
    if (!missing.isEmpty())
        throw dbase::EDatabaseError(QStringLiteral("Im Datenordner „%1“ des Alias %2 fehlen die Tabellen %3.")
                                        .arg(folder, QString::fromLatin1(eventAlias), missing.join(", ")));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : ui::Form(parent) {
    setMainForm(true);
    Database1 = std::make_unique<dbase::TDatabase>();
    Database1->Open(QString::fromLatin1(eventAlias));
    requireEventTables(Database1->folder());
    coredata::requireLayoutFields(*Database1);
    tablerepair::offerTableRepairs(*Database1);
    // A value no statement can read is logged and shown once the running
    // procedure has finished, so that no list refresh or store is cut short.
    // The reporter outlives this window (the layer keeps it), so it holds
    // on to nothing of the window's.
    dbase::setValueProblemReporter([](const QString& text) {
        logs::logError(text);
        QTimer::singleShot(0, QCoreApplication::instance(), [text] { ui::dialogs().warning(text); });
    });
    Query1 = std::make_unique<dbase::TQuery>(*Database1);
    Query1->RequestLive = true;
    Table1 = std::make_unique<dbase::TTable>(*Database1);
    Table2 = std::make_unique<dbase::TTable>(*Database1);
    Table2->setTableName(QStringLiteral("fahrer.dbf"));
    ComPort1 = std::make_shared<serialport::TSerialPort>();
    ComPort1->SetPort(QStringLiteral("COM2"));
    ComPort1->OnRxChar = [this](QObject* sender, int count) { ComPort1RxChar(sender, count); };
    ComPort1->OnDeviceLost = [this](QObject*) { comPortLost(); };

    buildWindow();
    buildMenus();
    buildTimers();
    bindHandlers();
    nameControls();
    runFormCreate();
}

TForm1::~TForm1() { FormDestroy(); }
