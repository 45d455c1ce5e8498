/*
 * Puts the operator's questions around the export writers. Each entry point first asks for a file
 * name through the save chooser and returns quietly when it is cancelled. It then hands its lines
 * to writeExportFileAsked, which asks before replacing an existing file and reports when the old
 * file went to the trash. The semicolon overload runs the plain one first, so its warning about
 * changed entries comes only after the file was written.
 */
#include "windows/exportdialogs/exportquestions.h"

#include "core/exportfile/exportfile.h"
#include "output/certificates/certificatefile.h"
#include "output/resultprint/classexport.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"

#include <QFileInfo>
#include <stdexcept>

bool writeExportFileAsked(const QString& path, const QStringList& lines) {
    // The existence check comes before any writing, so answering No returns false and leaves the
    // old file untouched.
    if (QFileInfo::exists(path) && !ui::dialogs().yesNoDefaultNo(exportfile::overwriteQuestion(), ui::MsgType::Warning))
        return false;
    if (exportfile::writeExportFile(path, lines) == exportfile::Written::OldFileInTrash)
        ui::dialogs().information(exportfile::movedToTrashText());
    return true;
}

bool writeExportFileAsked(const QString& path, const exportfile::SemicolonLines& lines) {
    if (!writeExportFileAsked(path, lines.lines())) return false;
    // Skipped when nothing was written, so the operator is never warned about a file that was
    // refused.
    if (!lines.changed().isEmpty()) ui::dialogs().warning(exportfile::semicolonWarning(lines.changed()));
    return true;
}

void schreibeUrkundenDatei(dbase::TQuery& query, const QString& k, int n) {
    const QString path =
        ui::saveFileOfKind(QStringLiteral("Urkunden-Datei"), "Urkunden-Datei Klasse " + k + " erzeugen..",
                           "UR-Datei Klasse " + k, query.database().folder());
    if (path.isEmpty()) return;
    bool isNumber = false;
    // k must be a whole number: "3" gives klasse 3, while "3a" throws here, after the file name
    // was already chosen but before anything is written.
    const int klasse = k.toInt(&isNumber);
    if (!isNumber) throw std::invalid_argument(QStringLiteral("Ungültige Klasse „%1“.").arg(k).toStdString());
    // What a file of class 6 should hold is not settled; it is written empty.
    if (n < 6)
        writeExportFileAsked(path, certificates::certificateFileLines(query, klasse));
    else
        writeExportFileAsked(path, QStringList());
}

namespace resultprint {

void datenexport(dbase::TQuery& query, int klasse) {
    const QString path =
        ui::saveFileOfKind(QStringLiteral("Datenexport"), QStringLiteral("Datenexport zur Punkteübernahme"),
                           "Datenexport_Klasse_" + QString::number(klasse), query.database().folder());
    if (path.isEmpty()) return;
    writeExportFileAsked(path, classExportLines(query, klasse));
}

}  // namespace resultprint
