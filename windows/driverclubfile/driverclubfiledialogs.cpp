/*
 * Puts file dialogs and questions around the driver and club text file. Writing builds the lines,
 * writes them only after the overwrite question, and then warns about lines in which a value holds
 * the separator. Reading is refused while participants are entered, loads the chosen file, shows
 * its content in a question and replaces drivers and clubs only after a Yes.
 */
#include "windows/driverclubfile/driverclubfiledialogs.h"

#include "entry/driverlists/driverlists.h"
#include "entry/textfile/driverclubfile.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"
#include "windows/exportdialogs/exportquestions.h"

namespace textfile {

namespace {
const QString defaultName = QStringLiteral("Fahrer-DB");
}

bool writeDriverClubFile(dbase::TQuery& query, const QString& path) {
    const QStringList lines = driverClubLines(query);
    // False when the operator declined; the separator warning comes only after a file was written.
    if (!writeExportFileAsked(path, lines)) return false;
    const QStringList found = linesWithSeparatorInAValue(lines);
    if (!found.isEmpty()) ui::dialogs().warning(separatorWarning(found));
    return true;
}

void schreibeFahrerDatei(dbase::TQuery& query) {
    const QString path = ui::saveFileOfKind(defaultName, QStringLiteral("Fahrer und Clubs speichern"), defaultName,
                                            query.database().folder());
    // An empty path means the dialog was cancelled, and nothing is written.
    if (!path.isEmpty()) writeDriverClubFile(query, path);
}

void leseFahrerDatei(dbase::TDatabase& db, dbase::TQuery& query, const std::function<void()>& wait) {
    // Checked before the file dialog, so no file is chosen when reading would be refused anyway.
    if (driverlists::anyParticipantEntered(query)) {
        ui::dialogs().information(importWhileEnteredText());
        return;
    }
    const QString path =
        ui::openFileOfKind(defaultName, QStringLiteral("Fahrer und Clubs einlesen"), defaultName, db.folder());
    if (path.isEmpty()) return;
    // The file is loaded before the question, so that the question can describe what is about to
    // replace the present data.
    const DriverClubContent content = loadDriverClubFile(db, path);
    if (!ui::dialogs().yesNo(importQuestion(content), ui::MsgType::Warning)) return;
    replaceDriversAndClubs(db, content, wait);
}

}  // namespace textfile
