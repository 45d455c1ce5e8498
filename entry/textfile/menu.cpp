/*
 * Menu actions for the driver and club file: writing asks for a path and skips on an empty one,
 * and reading runs refusal check, path, load, question and replace in that order. Any exception
 * from loading or replacing leaves these functions unhandled, for the caller to show. The constant
 * default name is offered in both file choosers.
 */
#include "entry/textfile/driverclubfile.h"

#include "entry/driverdb/driverdb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"

#include <QThread>

namespace textfile {

namespace {
const QString defaultName = QStringLiteral("Fahrer-DB");
}

void schreibeFahrerDatei(dbase::TQuery& query) {
    const QString path = ui::fileChooser().saveFile(QStringLiteral("Fahrer und Clubs speichern"), defaultName);
    if (!path.isEmpty()) writeDriverClubFile(query, path);
}

QString importWhileEnteredText() {
    return QStringLiteral("Einlesen nicht möglich, solange Fahrer zur Tageswertung erfasst sind");
}

QString importQuestion(const DriverClubContent& content) {
    return QStringLiteral("Achtung! Alle Fahrer und Clubs der Datenbank werden durch die %1 Fahrer und %2 Clubs der "
                          "Datei ersetzt!! ")
        .arg(content.drivers.size())
        .arg(content.clubs.size());
}

// Reading is refused while any participant is entered for the day.
void leseFahrerDatei(dbase::TDatabase& db, dbase::TQuery& query, const std::function<void()>& wait) {
    if (driverdb::anyParticipantEntered(query)) {
        ui::dialogs().information(importWhileEnteredText());
        return;
    }
    const QString path = ui::fileChooser().openFile(QStringLiteral("Fahrer und Clubs einlesen"), defaultName);
    if (path.isEmpty()) return;
    // The file is loaded and checked before the question, so a bad file is refused without asking
    // and the question can show the real counts; cancelling then leaves both tables untouched.
    const DriverClubContent content = loadDriverClubFile(db, path);
    if (!ui::dialogs().yesNo(importQuestion(content), ui::MsgType::Warning)) return;
    replaceDriversAndClubs(db, content, wait);
}

void waitTwoSeconds() { QThread::sleep(2); }

}  // namespace textfile
