#include "output/dayfile/backupfiles.h"

#include <QDir>

namespace dayfile {

namespace {

QString fileNameSafe(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0)) c = QLatin1Char('-');
    return text;
}

}  // namespace

QString backupRoot(const QString& basisordner) { return basisordner + QStringLiteral("/quirlbahn/QBsicherung"); }

QString backupFolder(const QString& basisordner, const QDate& day) {
    return backupRoot(basisordner) + '/' + day.toString(QStringLiteral("yyyy-MM-dd")) + '/';
}

QString backupName(const QTime& time, const QString& organiser) {
    return time.toString(QStringLiteral("HH-mm-ss")) + QStringLiteral("_autosave_") + fileNameSafe(organiser);
}

QString defaultSaveName(const QString& organiser, const QString& eventDate) {
    QString date = eventDate;
    date.replace(QLatin1Char('.'), QLatin1Char('-'));
    return fileNameSafe(QStringLiteral("QBWertung_") + organiser + '_' + date);
}

bool ensureFolder(const QString& folder) { return QDir().mkpath(folder) && QDir(folder).exists(); }

}  // namespace dayfile
