/*
 * Prints the team ranking and then asks whether the team file is wanted. On yes, it builds the
 * semicolon lines and lets the operator choose a path, starting in the database's folder. It then
 * writes the file, asking about it first. Cancelling the chooser writes nothing.
 */
#include "windows/teamscoring/teamprintdialogs.h"

#include "output/teams/teamprint.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"
#include "windows/exportdialogs/exportquestions.h"

namespace {

void offerTeamFile(dbase::TQuery& query) {
    // The file lines are built before the chooser opens.
    const exportfile::SemicolonLines lines = teams::teamFileLines(query);
    const QString path =
        ui::saveFileOfKind(QStringLiteral("Mannschaftswertung"), QStringLiteral("Daten Mannschaftswertung speichern.."),
                           QStringLiteral("Mannschaftwertung "), query.database().folder());
    if (path.isEmpty()) return;
    writeExportFileAsked(path, lines);
}

}  // namespace

QString druckeMannschaftswertung(dbase::TQuery& query, const QString& /*flag*/) {
    teams::printTeamList(query);
    if (ui::dialogs().yesCancel(teams::teamFileQuestion())) offerTeamFile(query);
    return {};
}
