/*
 * Builds the network set-up window at fixed positions and wires its clicks. Activating it fills
 * the list with the connection names from the services; a click on one copies the name into the
 * edit and enables both buttons, which pass the edit's text to the client or the server set-up.
 */
#include "output/networksetup/networksetupwindow.h"

#include "output/services/networksetup.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"

namespace {

using ui::place;

const char* const explanation[] = {
    "Am Server wird ggf. die Uhr zur Datenerfassung",
    "angeschlossen",
    "Den Client benutzen Sie zurm Erfassen der Teil-",
    "nehmer und hier sollte der Drucker angeschlossen",
    "sein.",
};

}  // namespace

TForm47::TForm47(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    // runFormCreate comes after buildLayout, so the widgets exist when it runs.
    runFormCreate();
}

void TForm47::buildLayout() {
    setCaption(QStringLiteral("Netzwerk-Einrichtung"));
    resize(520, 360);
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    QWidget* c = client();
    Label1 = place(new ui::Label(QStringLiteral("Name der Netzwerkverbindung"), c), 16, 12, 240, 18);
    ListBox1 = place(new ui::ListBox(c), 16, 34, 240, 150);
    Edit1 = place(new ui::Edit(c), 16, 192, 240, 26);
    Edit1->setText(QStringLiteral("Bitte eine LAN-Verbindung wählen"));
    Button1 = place(new ui::Button(QStringLiteral("Diesen Rechner als Client einrichten"), c), 16, 228, 240, 30);
    Button2 = place(new ui::Button(QStringLiteral("Diesen Rechner als Server einrichten"), c), 16, 264, 240, 30);
    // Both buttons stay off until a connection is clicked in the list.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Label3 = place(new ui::Label(QStringLiteral("Passwort für die Anmeldung am Server"), c), 16, 304, 300, 18);
    Panel1 = place(new ui::Panel(c), 272, 34, 232, 150);
    int y = 8;
    // The five explanation lines are 20 pixels apart from y 8, the last placed at y 88 inside the
    // 150-high panel.
    for (const char* line : explanation) {
        place(new ui::Label(QString::fromUtf8(line), Panel1), 8, y, 220, 18);
        y += 20;
    }
    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    ListBox1->OnClick = [this] { ListBox1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

// Listed anew on every activation, so a second one does not repeat them.
void TForm47::FormActivate() {
    ListBox1->Items().clear();
    for (const QString& name : services::netzwerkverbindungen()) ListBox1->Items().add(name);
}

void TForm47::ListBox1Click() {
    Edit1->setText(ListBox1->Items().text(ListBox1->ItemIndex()));
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TForm47::Button1Click() {
    // Whatever the edit holds is passed on, including a name typed over the chosen one.
    services::richteClientEin(Edit1->Text());
    Close();
}

void TForm47::Button2Click() {
    const services::ShareOutcome share = services::shareDataFolder();
    // The notice about a missing share tool is shown first; the server set-up still runs with that
    // outcome, and the window stays open.
    if (share == services::ShareOutcome::NoShareTool) ui::dialogs().information(services::noShareToolText());
    services::richteServerEin(Edit1->Text(), share);
}
