/*
 * Keeps database aliases in an INI file in the config folder, one section per alias whose PATH
 * entry names a folder. aliasFolder reads the entry and checks the folder, aliasDefined only looks
 * for the entry, and writeAlias creates the config folder before writing.
 */
#include "platform/dbase/database.h"
#include "platform/shell/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace dbase {

namespace {

QString aliasFile() { return shell::joinPath(shell::configDir(), QStringLiteral("aliases.ini")); }

}  // namespace

QString aliasFolder(const QString& alias) {
    QSettings ini(aliasFile(), QSettings::IniFormat);
    // Trimmed, so an entry of only spaces counts as missing; an absent key reads as an empty
    // string and takes the same error.
    const QString folder = ini.value(alias + QStringLiteral("/PATH")).toString().trimmed();
    if (folder.isEmpty())
        throw EDatabaseError(QStringLiteral("Der Datenbank-Alias „%1“ ist nicht eingerichtet: in %2 fehlt der Ordner "
                                            "(Abschnitt [%1], Eintrag PATH).")
                                 .arg(alias, aliasFile()));
    // A path naming a file rather than a folder is refused as well.
    if (!QFileInfo(folder).isDir())
        throw EDatabaseError(
            QStringLiteral("Der Ordner „%2“ des Datenbank-Alias „%1“ existiert nicht.").arg(alias, folder));
    return folder;
}

bool aliasDefined(const QString& alias) {
    QSettings ini(aliasFile(), QSettings::IniFormat);
    // Unlike aliasFolder, an empty PATH counts here, and the folder is not checked.
    return ini.contains(alias + QStringLiteral("/PATH"));
}

void writeAlias(const QString& alias, const QString& folder) {
    if (!QDir().mkpath(shell::configDir()))
        throw EDatabaseError(
            QStringLiteral("Der Einstellungsordner %1 kann nicht angelegt werden.").arg(shell::configDir()));
    QSettings ini(aliasFile(), QSettings::IniFormat);
    ini.setValue(alias + QStringLiteral("/PATH"), folder);
    // sync writes the file now, so status reports a failed write here and not only when ini is
    // destroyed.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw EDatabaseError(
            QStringLiteral("Der Datenbank-Alias „%1“ kann nicht in %2 geschrieben werden.").arg(alias, aliasFile()));
}

}  // namespace dbase
