/*
 * Encodes lines as Windows-1252 text with CR LF after each line and writes them whole to a path.
 * An existing file is moved to the trash first, and writing starts only after that move has
 * succeeded.
 */
#include "core/exportfile/exportfile.h"

#include "core/wholefile/wholefile.h"
#include "platform/shell/trash.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>
#include <stdexcept>

namespace exportfile {

void saveWhole(const QString& path, const QByteArray& bytes) { wholefile::writeWhole(path, bytes); }

QByteArray exportBytes(const QStringList& lines) {
    QByteArray bytes;
    // Every line, the last one too, gets CR LF: lines "a" and "b" give the 6 bytes a CR LF b CR
    // LF, and an empty list gives an empty file.
    for (const QString& line : lines) bytes += cp1252::encode(line) + "\r\n";
    return bytes;
}

QString overwriteQuestion() { return QStringLiteral("Achtung! Datei vorhanden! Überschreiben??? "); }

QString movedToTrashText() { return QStringLiteral("Vorhandene Datei wurde in Papierkorb verschoben..."); }

Written writeExportFile(const QString& path, const QStringList& lines) {
    if (!QFileInfo::exists(path)) {
        saveWhole(path, exportBytes(lines));
        return Written::NewFile;
    }
    if (!inPapierkorb(path))
        throw std::runtime_error(QStringLiteral("Die vorhandene Datei %1 konnte nicht in den Papierkorb verschoben "
                                                "werden. Es wurde nichts geschrieben.")
                                     .arg(path)
                                     .toStdString());
    saveWhole(path, exportBytes(lines));
    return Written::OldFileInTrash;
}

}  // namespace exportfile
