/*
 * Builds the backup folder paths and the names of backup and save files. Each name is fitted to
 * the longest file name the folder's file system allows. Lengths are measured in bytes of the
 * encoded file name. The organiser's part is cut first, then the whole name once more.
 */
#include "output/dayfile/backupfiles.h"

#include "platform/files/replacement.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace dayfile {

namespace {

QString fileNameSafe(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0)) c = QLatin1Char('-');
    return text;
}

qsizetype nameBytes(const QString& text) { return QFile::encodeName(text).size(); }

// The text cut at its end to at most `bytes` bytes of its file name, never
// inside a character.
QString cutToBytes(const QString& text, qsizetype bytes) {
    if (nameBytes(text) <= bytes) return text;
    qsizetype end = 0;
    qsizetype used = 0;
    while (end < text.size()) {
        // A surrogate pair is taken as one step, so a character outside the basic plane is kept
        // whole or dropped whole, never split.
        const qsizetype next = end + (text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1);
        used += nameBytes(text.mid(end, next - end));
        if (used > bytes) break;
        end = next;
    }
    return text.left(end);
}

// prefix + middle + suffix, the middle cut first, so that the name with
// its ".txt" fits the folder.
QString fittedName(const QString& prefix, const QString& middle, const QString& suffix, const QString& folder) {
    // Room is the longest name less the bytes of ".txt", so the extension always fits after the
    // name.
    const qsizetype room = files::longestFileName(folder) - nameBytes(QStringLiteral(".txt"));
    // When prefix and suffix alone fill the room, the middle is cut to nothing rather than to a
    // negative length.
    const QString cutMiddle = cutToBytes(middle, std::max<qsizetype>(0, room - nameBytes(prefix + suffix)));
    // The second cut keeps the whole in bounds even when prefix and suffix alone exceed the room.
    return cutToBytes(fileNameSafe(prefix + cutMiddle + suffix), room);
}

}  // namespace

QString backupRoot(const QString& basisordner) { return basisordner + QStringLiteral("/quirlbahn/QBsicherung"); }

QString backupFolder(const QString& basisordner, const QDate& day) {
    return backupRoot(basisordner) + '/' + day.toString(QStringLiteral("yyyy-MM-dd")) + '/';
}

QString backupName(const QTime& time, const QString& organiser, const QString& folder) {
    return fittedName(time.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral("_autosave_"), organiser, QString(),
                      folder);
}

QString defaultSaveName(const QString& organiser, const QString& eventDate, const QString& folder) {
    QString date = eventDate;
    // Dots in the event date become hyphens in the offered name.
    date.replace(QLatin1Char('.'), QLatin1Char('-'));
    return fittedName(QStringLiteral("QBWertung_"), organiser, '_' + date, folder);
}

// True only when the path ends up as an existing directory, whether it was just created or already
// there.
bool ensureFolder(const QString& folder) { return QDir().mkpath(folder) && QDir(folder).exists(); }

}  // namespace dayfile
