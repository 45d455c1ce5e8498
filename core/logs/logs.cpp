#include "core/logs/logs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/protocolsink.h"
#include "platform/text/cp1252.h"

QString pub_fehlertext;

namespace logs {

namespace {

// An empty base folder puts the logs below the file-system root, as an
// empty common-files folder put them below the root of the drive.
QString logFolder(const char* sub) { return pub_basisordner + QStringLiteral("/quirlbahn/") + QLatin1String(sub); }

[[noreturn]] void failWriting(const QString& path, const QString& reason) {
    throw std::runtime_error(
        QStringLiteral("Protokolldatei %1 kann nicht geschrieben werden: %2").arg(path, reason).toStdString());
}

QString datedLine(const QDateTime& moment, const QString& text) {
    return dateText(moment) + ' ' + timeText(moment) + ' ' + text;
}

enum class Header { Dated, Plain };

QString headerLine(Header header, const QDateTime& moment) {
    const QString created = QStringLiteral(" Datei angelegt");
    return header == Header::Dated ? dateText(moment) + ' ' + timeText(moment) + created : created;
}

void appendLine(const QString& path, Header header, const QString& line, const QDateTime& moment) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) failWriting(path, QStringLiteral("Ordner kann nicht angelegt werden"));
    QFile file(path);
    const bool isNew = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) failWriting(path, file.errorString());
    const QString text = (isNew ? headerLine(header, moment) + QStringLiteral("\r\n") : QString()) + line +
                         QStringLiteral("\r\n");
    const QByteArray bytes = cp1252::encode(text);
    if (file.write(bytes) != bytes.size() || !file.flush()) failWriting(path, file.errorString());
}

void appendDated(const QString& path, const QString& text) {
    const QDateTime moment = now();
    appendLine(path, Header::Dated, datedLine(moment, text), moment);
}

}  // namespace

QString protocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/proto.txt"); }
QString timeProtocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/zeitproto.txt"); }
QString clockProtocolLogPath() { return logFolder("Fehlerprotokoll") + QStringLiteral("/uhrproto.txt"); }
QString timeStripLogPath() { return logFolder("zeitprotokoll") + QStringLiteral("/zeitstreifen.txt"); }

void logError(const QString& text) {
    pub_fehlertext = text;
    schreibeProtokoll();
}

}  // namespace logs

void schreibeProtokoll() {
    logs::addProtocolLine(logs::timeText(logs::now()) + QStringLiteral("  -  ") + pub_fehlertext);
    logs::appendDated(logs::protocolLogPath(), pub_fehlertext);
}

void schreibeZeitprotokoll(const QString& text) { logs::appendDated(logs::timeProtocolLogPath(), text); }

void schreibeUhrprotokoll(const QString& text) {
    logs::appendLine(logs::clockProtocolLogPath(), logs::Header::Plain, text, logs::now());
}

void schreibeZeitstreifen(const QString& text) { logs::appendDated(logs::timeStripLogPath(), text); }
