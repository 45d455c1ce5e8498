/*
 * These functions find table files in a folder without regard to the case of their names. Every
 * lookup goes through the sorted list of .dbf files, and existingTablePath turns a failed lookup
 * into an error.
 */
#include "platform/dbase/tablefolder.h"

#include "platform/dbase/database.h"

#include <QDir>

namespace dbase {

QStringList tableFiles(const QString& folder) {
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name);
    // The filter ignores case already; this keeps a case-sensitive Qt build honest.
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [](const QString& n) { return !n.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive); }),
        names.end());
    return names;
}

QString tableNameOf(const QString& fileName) {
    // "Fahrer.DBF" becomes "Fahrer"; a name without the suffix comes back unchanged.
    return fileName.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ? fileName.left(fileName.size() - 4)
                                                                         : fileName;
}

QString findTableFile(const QString& folder, const QString& name) {
    // The name is trimmed and its suffix removed, so " fahrer.dbf " and "FAHRER" look for the same
    // table.
    const QString wanted = tableNameOf(name.trimmed());
    // The first match is kept, and a later match spelled all in lower case replaces it: with
    // "Fahrer.dbf" and "fahrer.dbf", "fahrer.dbf" wins.
    QString found;
    for (const QString& file : tableFiles(folder)) {
        if (tableNameOf(file).compare(wanted, Qt::CaseInsensitive) != 0) continue;
        // The lower-case spelling wins when a folder holds two.
        if (found.isEmpty() || file == file.toLower()) found = file;
    }
    return found.isEmpty() ? QString() : QDir(folder).filePath(found);
}

QString existingTablePath(const TDatabase& db, const QString& table) {
    // The connection is checked first, so a database that is not connected is reported as such
    // rather than as a missing table.
    if (!db.Connected()) throw EDatabaseError(QStringLiteral("Die Datenbank ist nicht verbunden."));
    const QString path = findTableFile(db.folder(), table);
    if (path.isEmpty())
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ gibt es im Ordner %2 nicht.").arg(table, db.folder()));
    return path;
}

}  // namespace dbase
