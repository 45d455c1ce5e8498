#include "platform/shell/folders.h"

#include <QDir>

namespace {

// An XDG variable that is unset or relative must be ignored (XDG base
// directory rules); the fallback lies under the home folder.
QString xdgBase(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    const QString home = QDir::homePath();
    if (home.isEmpty()) return {};
    return QDir::cleanPath(home + "/" + fallbackUnderHome);
}

}  // namespace

QString leseCommonFilesDir() { return xdgBase("XDG_DATA_HOME", ".local/share"); }

QString sonderordnerPfad(int csidl) {
    if (csidl == CSIDL_APPDATA) return xdgBase("XDG_CONFIG_HOME", ".config");
    return {};
}
