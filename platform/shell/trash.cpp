#include "platform/shell/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool inPapierkorb(const QString& fileName) {
    const QFileInfo source(fileName);
    if (!source.exists() && !source.isSymLink()) return false;
    // Without its trash folder Qt reports success yet drops files/ and info/
    // into the current directory; the folder is made first for that reason.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome + QStringLiteral("/Trash"))) return false;
    if (!QFile::moveToTrash(source.absoluteFilePath())) return false;
    return !QFileInfo::exists(source.absoluteFilePath());
}
