#pragma once
// Where the automatic backup puts its day files and what it calls them.

#include <QDate>
#include <QString>
#include <QTime>

namespace dayfile {

// base + "/quirlbahn/QBsicherung": the folder the operator is shown and
// where the read-back dialog starts.
QString backupRoot(const QString& basisordner);

// The folder of one day's backups, with a trailing "/". Each day has its
// own folder below the root, so a backup written at the same time of day
// on a later day never replaces an earlier day's file.
QString backupFolder(const QString& basisordner, const QDate& day);

// time + "_autosave_" + organiser, the time as 14-05-00. Characters that
// cannot stand in a file name ("/", "\", NUL) become "-".
QString backupName(const QTime& time, const QString& organiser);

// "QBWertung_" + organiser + "_" + date with every "." as "-": the name the
// save dialog offers, without extension.
QString defaultSaveName(const QString& organiser, const QString& eventDate);

// Creates the folder with its missing parents; false when it cannot.
bool ensureFolder(const QString& folder);

}  // namespace dayfile
