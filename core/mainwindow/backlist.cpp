/*
 * Loads and saves the list of reusable times as a Latin-1 file with one time per CR LF line; at
 * start the copy in the data folder is read when it exists, otherwise the one in the working
 * folder.
 */
#include "core/mainwindow/backlist.h"

#include "platform/shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace backlist {

QString defaultPath() { return shell::joinPath(shell::dataDir(), QString::fromLatin1(fileName)); }

QStringList loadAtStart() {
    const QString path = defaultPath();
    if (QFileInfo::exists(path)) return load(path);
    return load(QDir::current().filePath(QString::fromLatin1(fileName)));
}

QStringList load(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty list, not as an error.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Times are plain ASCII; Latin-1 keeps any other byte as it was.
    QString text = QString::fromLatin1(file.readAll());
    // CR LF is folded first so that it makes one break; after that a lone CR also ends a line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // Only the empty piece after the final line end is dropped: "a\r\nb\r\n" gives a and b.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void save(const QStringList& lines, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed save leaves the old list whole.
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Die Liste der wiederverwendbaren Zeiten kann nicht in %1 gespeichert werden: %2")
                .arg(path, file.errorString())
                .toStdString());
}

}  // namespace backlist
