/*
 * Writes the team lines through QSaveFile, which replaces the target only on commit. An existing
 * file is overwritten only after the operator agrees and it has been moved to the trash. Any
 * failure throws std::runtime_error carrying a German message.
 */
#include "output/teams/teamfile.h"

#include "platform/shell/trash.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace teams {

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

void save(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    QSaveFile file(path);
    // A short write counts as failure just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(path, file.errorString()));
}

}  // namespace

bool writeTeamFile(const QString& path, const QStringList& lines)
{
    if (!QFileInfo::exists(path)) {
        save(path, lines);
        return true;
    }
    // Declining returns false with the file untouched.
    if (!ui::dialogs().yesNo(QStringLiteral("Achtung! Datei vorhanden! Überschreiben??? "), ui::MsgType::Warning))
        return false;
    // Overwriting a file the trash refused would lose the only copy.
    if (!inPapierkorb(path))
        fail(QStringLiteral("Die vorhandene Datei %1 konnte nicht in den Papierkorb verschoben werden. "
                            "Es wurde nichts geschrieben.")
                 .arg(path));
    save(path, lines);
    ui::dialogs().information(QStringLiteral("Vorhandene Datei wurde in Papierkorb verschoben..."));
    return true;
}

}  // namespace teams
