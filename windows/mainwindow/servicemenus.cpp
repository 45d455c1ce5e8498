// Main-window handlers of the error-log mail and the two-PC network set-up.
// No menu item is bound to them; they stay callable for the maker's support.
#include "output/services/errormail.h"
#include "output/services/networksetup.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/networksetup/networksetupwindow.h"

// The mail goes out beside the window; its outcome is told when it is known.
void TForm1::Fehlerberichtsenden1Click() {
    const bool started = services::sendErrorLogBeside(
        this, [](services::MailOutcome outcome) { ui::dialogs().information(services::mailOutcomeText(outcome)); });
    if (!started) ui::dialogs().information(services::alreadySendingText());
}

// The mail client's events need no reaction: the sending reports itself.
void TForm1::NMSMTP1Connect() {}
void TForm1::NMSMTP1ConnectionFailed() {}
void TForm1::NMSMTP1SendStart() {}
void TForm1::NMSMTP1Failure() {}

void TForm1::Netzwerkeinstellungen1Click() { Form47->Show(); }
void TForm1::DiesenRechneralsSerververwenden1Click() { Form47->Show(); }
// The same set-up as the window's client button, with its report.
void TForm1::DiesenRechneralsClientverwenden1Click() { Form47->Button1Click(); }
void TForm1::VerbindungzuHauptrechnerherstellen1Click() { services::createDatabaseAlias(); }
