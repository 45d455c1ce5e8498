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

// time + "_autosave_" + organiser, the time as 14-05-00: the name of a
// backup written into the folder. Characters that cannot stand in a file
// name ("/", "\", NUL) become "-". A name longer than the folder's file
// system takes (an organiser's name of thousands of characters) is cut at
// its end, so that the file with its ".txt" can still be written.
QString backupName(const QTime& time, const QString& organiser, const QString& folder);

// "QBWertung_" + organiser + "_" + date with every "." as "-": the name the
// save dialog offers in the folder, without extension; the organiser is cut
// where the whole would be longer than the folder's file system takes.
QString defaultSaveName(const QString& organiser, const QString& eventDate, const QString& folder);

// Creates the folder with its missing parents; false when it cannot.
bool ensureFolder(const QString& folder);

}  // namespace dayfile
