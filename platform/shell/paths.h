#pragma once
#include <QString>

namespace shell {

// $XDG_CONFIG_HOME/quirlbahn (default ~/.config/quirlbahn): settings,
// database aliases, serial port map. Not created here.
QString configDir();
// $XDG_DATA_HOME/quirlbahn (default ~/.local/share/quirlbahn).
QString dataDir();
// Joins with '/', the one separator used for every path of the program.
QString joinPath(const QString& folder, const QString& name);

}  // namespace shell
