#pragma once
// The team file: the ranking as semicolon-separated lines in the Windows
// code page with CR LF, for other programs (a word processor's mail merge).
#include <QStringList>

namespace teams {

// Writes the lines to the file. An existing file is overwritten only when
// the operator agrees, after it went to the trash. False when nothing was
// written because the operator declined. Throws (German text) when the
// file cannot be written or the existing one cannot be moved to the trash.
bool writeTeamFile(const QString& path, const QStringList& lines);

}  // namespace teams
