/*
 * Reads and writes the reuse list as Latin-1 text with one time per line; a missing file loads as
 * an empty list, and a failed save throws.
 */
#include "core/backlist.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace backlist {

QStringList load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Times are plain ASCII; Latin-1 keeps any other byte as it was.
    QString text = QString::fromLatin1(file.readAll());
    // CR LF is replaced first and lone CR after it, so files with Windows, Unix or old Mac line
    // ends all split the same way.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // The final line end leaves one empty entry: "a\r\nb\r\n" splits into "a", "b", "" and becomes
    // "a", "b".
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void save(const QStringList& lines, const QString& path) {
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    // QSaveFile replaces the file only on commit, so any failure leaves the previous list on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Die Liste der wiederverwendbaren Zeiten kann nicht in %1 gespeichert werden: %2")
                .arg(path, file.errorString())
                .toStdString());
}

}  // namespace backlist
