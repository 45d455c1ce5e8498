/*
 * Reads and writes the reuse list of times as Latin-1 text, one time per line. load accepts CR LF,
 * lone CR and LF line ends and returns an empty list when the file cannot be opened. save always
 * writes CR LF, creates the folder when needed and turns a write failure into a std::runtime_error
 * with a German message. loadAtStart prefers the data folder and falls back to the current
 * directory.
 */
#include "windows/mainwindow/backlist.h"

#include "core/wholefile/wholefile.h"
#include "platform/files/syserror.h"
#include "platform/shell/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace backlist {

QString defaultPath() { return shell::joinPath(shell::dataDir(), QString::fromLatin1(fileName)); }

QStringList loadAtStart() {
    const QString path = defaultPath();
    if (QFileInfo::exists(path)) return load(path);
    // Used only while the data folder has no file yet; once save has written one there, it always
    // wins.
    return load(QDir::current().filePath(QString::fromLatin1(fileName)));
}

QStringList load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Times are plain ASCII; Latin-1 keeps any other byte as it was.
    QString text = QString::fromLatin1(file.readAll());
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    // Only one empty piece is dropped: "a\r\n" yields ["a"], while "a\r\n\r\n" keeps ["a", ""].
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void save(const QStringList& lines, const QString& path) {
    // Without this the first save on a new machine would fail, because the data folder may not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    // Each line, including the last, ends in CR LF; load removes the empty piece that this final
    // line end leaves.
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    try {
        wholefile::writeWhole(path, bytes);
    } catch (const wholefile::WriteError& e) {
        throw std::runtime_error(
            QStringLiteral("Die Liste der wiederverwendbaren Zeiten kann nicht in %1 gespeichert werden: %2")
                .arg(path, files::systemErrorText(e.error()))
                .toStdString());
    }
}

}  // namespace backlist
