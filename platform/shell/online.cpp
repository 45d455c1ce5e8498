/*
 * internetVerbunden reads /proc/net/route through onlineByRouteFile, which passes the file's text
 * to hasDefaultRoute. hasDefaultRoute skips the header line and tests each remaining line with
 * isDefaultRouteLine. A line counts as a default route when its destination and mask both read as
 * hex zero and its flags have the up bit set.
 */
#include "platform/shell/online.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr unsigned routeUp = 0x0001;  // RTF_UP

bool isDefaultRouteLine(const QString& line) {
    const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // A line with fewer than eight fields has no mask column at index 7, so it is rejected before
    // any field is read.
    if (fields.size() < 8) return false;
    bool destinationOk = false, flagsOk = false, maskOk = false;
    const unsigned destination = fields.at(1).toUInt(&destinationOk, 16);
    const unsigned flags = fields.at(3).toUInt(&flagsOk, 16);
    const unsigned mask = fields.at(7).toUInt(&maskOk, 16);
    return destinationOk && flagsOk && maskOk && destination == 0 && mask == 0 && (flags & routeUp);
}

}  // namespace

bool internetVerbunden() { return shell::onlineByRouteFile("/proc/net/route"); }

namespace shell {

bool hasDefaultRoute(const QString& routeTable) {
    const QStringList lines = routeTable.split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (isDefaultRouteLine(lines.at(i))) return true;
    return false;
}

bool onlineByRouteFile(const QString& routeFile) {
    QFile file(routeFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    return hasDefaultRoute(QString::fromLatin1(file.readAll()));
}

}  // namespace shell
