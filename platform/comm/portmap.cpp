/*
 * Maps COM port names to Linux device paths. It accepts "COMn" or "\\.\COMn" in any case and looks
 * the number up in the [ports] section of ports.ini. The file is read afresh on every lookup, and
 * when it gives no entry for the number the fixed default table is used.
 */
#include "platform/comm/portmap.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/shell/paths.h"

namespace comm {

int comPortNumber(const QString& name) {
    // Up to three digits are accepted, so numbers such as COM17 to COM999 are valid but can only
    // get a path from ports.ini. COM0 yields 0 and counts as no port.
    static const QRegularExpression pattern(QStringLiteral(R"(^(?:\\\\\.\\)?COM(\d{1,3})$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString defaultDevicePath(int comNumber) {
    // For example, COM6 gives /dev/ttyUSB1 and COM13 gives /dev/ttyACM0.
    if (comNumber >= 1 && comNumber <= 4) return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
    if (comNumber >= 5 && comNumber <= 12) return QStringLiteral("/dev/ttyUSB%1").arg(comNumber - 5);
    if (comNumber >= 13 && comNumber <= 16) return QStringLiteral("/dev/ttyACM%1").arg(comNumber - 13);
    return {};
}

std::map<int, QString> parsePortMap(const QString& iniText) {
    std::map<int, QString> map;
    bool inPorts = false;
    for (QString line : iniText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The section name is trimmed and matched without case, so "[ Ports ]" also opens the
            // section. Any other header closes it.
            inPorts = line.mid(1, line.size() - 2).trimmed().compare(u"ports", Qt::CaseInsensitive) == 0;
            continue;
        }
        const auto eq = line.indexOf(u'=');
        if (!inPorts || eq < 0) continue;
        const int number = comPortNumber(line.left(eq));
        const QString path = line.mid(eq + 1).trimmed();
        // Keys that are not COM names and empty values are skipped. For a repeated port, the later
        // line wins.
        if (number > 0 && !path.isEmpty()) map[number] = path;
    }
    return map;
}

QString portMapFile() { return shell::joinPath(shell::configDir(), QStringLiteral("ports.ini")); }

QString devicePathForPort(const QString& name) {
    const int number = comPortNumber(name);
    if (number == 0) return {};
    QFile file(portMapFile());
    // A missing or unreadable file falls back to the default path.
    if (file.open(QIODevice::ReadOnly)) {
        const auto map = parsePortMap(QString::fromUtf8(file.readAll()));
        if (auto it = map.find(number); it != map.end()) return it->second;
    }
    return defaultDevicePath(number);
}

}  // namespace comm
