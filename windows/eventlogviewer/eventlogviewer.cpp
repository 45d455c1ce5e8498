#include "windows/eventlogviewer/eventlogviewer.h"

#include <QFile>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <stdexcept>
#include <utility>

#include "core/logs/logs.h"
#include "core/logs/protocolsink.h"
#include "core/logs/timedifference.h"
#include "platform/files/syserror.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"

TForm33::TForm33(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    QB_NAME_OBJECTS(Memo1, ListBox1, Button1, Button2, Label1);
    runFormCreate();
}

TForm33::~TForm33() { logs::detachProtocolViewer(); }

void TForm33::buildLayout() {
    setCaption(QStringLiteral("Ereignisprotokoll"));
    setKeyPreview(true);
    setPreviewKeys(ui::EscCloses);
    auto* grid = new QGridLayout(client());
    Memo1 = new QPlainTextEdit(client());
    Memo1->setReadOnly(true);
    ListBox1 = new ui::ListBox(client());
    ListBox1->setMultiSelect(true);
    // The device lines grow all day and arrive while a driver waits for his
    // time: one line height for all keeps each new line from measuring every
    // earlier one again.
    ListBox1->setUniformItemSizes(true);
    Button1 = new ui::Button(QStringLiteral("Zeit rechnen"), client());
    Button2 = new ui::Button(QStringLiteral("Zeit übernehmen"), client());
    Label1 = new ui::Label(client());
    Label1->setMinimumWidth(100);
    grid->addWidget(Memo1, 0, 0, 1, 4);
    grid->addWidget(ListBox1, 1, 0, 1, 4);
    grid->addWidget(Button1, 2, 0);
    grid->addWidget(Label1, 2, 1);
    grid->addWidget(Button2, 2, 2);
    grid->setColumnStretch(3, 1);
    resize(640, 520);

    ListBox1->OnClick = [this] { ListBox1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm33::FormCreate() {
    loadDeviceLines();
    Label1->setCaption(QString());
    // Lines logged before this window existed come first.
    logs::attachProtocolViewer([this](const QString& line) { Memo1->appendPlainText(line); });
}

void TForm33::loadDeviceLines() {
    QFile file(logs::clockProtocolLogPath());
    if (!file.exists()) return;
    if (const int error = files::openFile(file, QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Protokolldatei %1 kann nicht gelesen werden: %2")
                                     .arg(file.fileName(), files::systemErrorText(error))
                                     .toStdString());
    // Device lines that kept their CR end in CR CR LF: every CR, LF and
    // CR LF ends a line, and the empty lines between are left out.
    const QStringList lines = cp1252::decode(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines)
        if (!line.isEmpty()) ListBox1->Items().add(line);
    // The last line is the current one (the caret of the multi-select list).
    ListBox1->setItemIndex(ListBox1->Items().count() - 1);
}

void TForm33::addDeviceLine(const QString& line) {
    pendingLines_.append(line);
    if (isVisible()) addPendingLines();
}

void TForm33::addPendingLines() {
    if (pendingLines_.isEmpty()) return;
    ListBox1->Items().addAll(std::exchange(pendingLines_, {}));
    ListBox1->setItemIndex(ListBox1->Items().count() - 1);
}

void TForm33::showEvent(QShowEvent* event) {
    addPendingLines();
    ui::Form::showEvent(event);
}

void TForm33::ListBox1Click() {
    if (ListBox1->SelCount() > 1) zeitDifferenz();
}

void TForm33::Button1Click() { zeitDifferenz(); }

void TForm33::zeitDifferenz() {
    QStringList selected;
    for (int i = 0; i < ListBox1->Items().count(); ++i)
        if (ListBox1->Selected(i)) selected.append(ListBox1->Items().text(i));
    if (const auto label = logs::zeitDifferenz(selected)) Label1->setCaption(*label);
}

void TForm33::Button2Click() {
    const QString time = Label1->Caption();
    if (time.isEmpty()) return;
    // A negative difference (lines in the wrong order) is no run time.
    if (time.startsWith('-')) {
        ui::dialogs().warning(QStringLiteral("Eine negative Zeit kann nicht übernommen werden."));
        return;
    }
    if (!transfer_.minutes || !transfer_.seconds || !transfer_.receivedTimes || !transfer_.startNumber)
        throw std::logic_error("Ereignisprotokoll: Zeitfelder des Hauptfensters fehlen");
    const logs::TransferTime t = logs::splitTransferTime(time);
    transfer_.minutes->setText(t.minutes);
    transfer_.seconds->setText(t.seconds);
    transfer_.receivedTimes->Items().insert(0, t.minutes + ':' + t.seconds);
    ui::setFocus(transfer_.startNumber);
}
