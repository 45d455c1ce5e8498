/*
 * Builds the network set-up window and runs its steps. Each activation asks
 * services::netzwerkverbindungen for the connections and fills the list from its callback. A click
 * in the list puts the connection into Edit1 and enables both buttons, which start the client or
 * server set-up with that text. Set-up results come back through report(). listing_ and running_
 * keep a second listing or set-up from starting while one is pending, and every callback holds a
 * QPointer so it does nothing if the window is gone when it runs.
 */
#include "windows/networksetup/networksetupwindow.h"

#include "output/services/networksetup.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/objectnames.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"

#include <QPointer>

namespace {

using ui::place;

// Placed in Panel1 one label per line, 20 px apart from y 8, so the five lines end at y 88 within
// the panel's 150 px.
const char* const explanation[] = {
    "Am Server wird ggf. die Uhr zur Datenerfassung",
    "angeschlossen",
    "Den Client benutzen Sie zurm Erfassen der Teil-",
    "nehmer und hier sollte der Drucker angeschlossen",
    "sein.",
};

// Shown in the status line while the list is pending; runningText is shown while a set-up is
// pending, set by setRunning.
const QString readingText = QStringLiteral("Die Netzwerkverbindungen werden gelesen …");
const QString runningText = QStringLiteral("Die Einrichtung läuft …");

}  // namespace

TForm47::TForm47(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    QB_NAME_OBJECTS(Label1, ListBox1, Edit1, Button1, Button2, Label3, Panel1);
    runFormCreate();
}

void TForm47::buildLayout() {
    setCaption(QStringLiteral("Netzwerk-Einrichtung"));
    resize(620, 430);
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    QWidget* c = client();
    Label1 = place(new ui::Label(QStringLiteral("Name der Netzwerkverbindung"), c), 16, 12, 240, 18);
    ListBox1 = place(new ui::ListBox(c), 16, 34, 240, 150);
    Edit1 = place(new ui::Edit(c), 16, 192, 240, 26);
    Edit1->setText(QStringLiteral("Bitte eine LAN-Verbindung wählen"));
    Button1 = place(new ui::Button(QStringLiteral("Diesen Rechner als Client einrichten"), c), 16, 228, 240, 30);
    Button2 = place(new ui::Button(QStringLiteral("Diesen Rechner als Server einrichten"), c), 16, 264, 240, 30);
    // Enabled only by a click in the list, so the placeholder text in Edit1 is never handed to a
    // set-up.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Label3 = place(new ui::Label(QStringLiteral("Passwort für die Anmeldung am Server"), c), 16, 304, 300, 18);
    // Spans the width under both columns and wraps, since it takes the service's problem and
    // outcome texts.
    status_ = place(new ui::Label(c), 16, 330, 588, 84);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Panel1 = place(new ui::Panel(c), 272, 34, 332, 150);
    int y = 8;
    for (const char* line : explanation) {
        place(new ui::Label(QString::fromUtf8(line), Panel1), 8, y, 316, 18);
        y += 20;
    }
    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    ListBox1->OnClick = [this] { ListBox1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

// Listed anew on every activation, so a second one does not repeat them;
// why none are listed stays in the status line (a box here would activate
// the window again when it closes).
void TForm47::FormActivate() {
    // listing_ stays true until the callback arrives, so another activation meanwhile starts no
    // second listing; during a set-up the list is left as it is.
    if (listing_ || running_) return;
    listing_ = true;
    ListBox1->Items().clear();
    status_->setCaption(readingText);
    const QPointer<TForm47> self(this);
    services::netzwerkverbindungen([self](const services::ConnectionList& list) {
        if (!self) return;
        self->listing_ = false;
        for (const QString& name : list.names) self->ListBox1->Items().add(name);
        // The service's problem text replaces the reading text.
        self->status_->setCaption(list.problem);
    });
}

void TForm47::ListBox1Click() {
    // ItemIndex is below 0 when no line is selected; while a set-up runs, the chosen connection
    // cannot change.
    if (running_ || ListBox1->ItemIndex() < 0) return;
    Edit1->setText(ListBox1->Items().text(ListBox1->ItemIndex()));
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TForm47::setRunning(bool running) {
    running_ = running;
    Button1->setEnabled(!running);
    Button2->setEnabled(!running);
    status_->setCaption(running ? runningText : QString());
}

void TForm47::report(const services::SetupOutcome& outcome) {
    // setRunning(false) empties the status line, so the outcome text must be set after it.
    setRunning(false);
    status_->setCaption(outcome.done ? QStringLiteral("Die Einrichtung ist abgeschlossen.")
                                     : QStringLiteral("Die Einrichtung ist nicht gelungen."));
    if (outcome.done)
        ui::dialogs().information(outcome.text);
    else
        ui::dialogs().warning(outcome.text);
}

// The window closes once the client is set up; when that failed it stays
// open to try again.
void TForm47::Button1Click() {
    if (running_) return;
    setRunning(true);
    const QPointer<TForm47> self(this);
    services::richteClientEin(Edit1->Text(), [self](const services::SetupOutcome& outcome) {
        if (!self) return;
        self->report(outcome);
        if (outcome.done) self->Close();
    });
}

void TForm47::Button2Click() {
    if (running_) return;
    setRunning(true);
    const QPointer<TForm47> self(this);
    // If the call throws before taking the callback, nothing will ever call report, so the running
    // state is undone here and the exception passed on.
    try {
        services::richteServerEin(Edit1->Text(), [self](const services::SetupOutcome& outcome) {
            // Unlike the client set-up, the window stays open after a server set-up.
            if (self) self->report(outcome);
        });
    } catch (...) {
        setRunning(false);
        throw;
    }
}
