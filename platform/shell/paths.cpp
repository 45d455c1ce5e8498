/*
 * configDir and dataDir take the XDG base folder from the environment and fall back to a folder
 * under home when the variable is unset or relative. They then append the program's folder with
 * joinPath.
 */
#include "platform/shell/paths.h"

#include <QDir>

namespace shell {

namespace {
QString xdgFolder(const char* variable, const char* fallbackUnderHome) {
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/" + fallbackUnderHome;
    return base;
}
}  // namespace

QString configDir() { return joinPath(xdgFolder("XDG_CONFIG_HOME", ".config"), "quirlbahn"); }
QString dataDir() { return joinPath(xdgFolder("XDG_DATA_HOME", ".local/share"), "quirlbahn"); }

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    // A trailing slash is not doubled: "/a/" and "b" give "/a/b".
    return folder.endsWith('/') ? folder + name : folder + "/" + name;
}

}  // namespace shell
