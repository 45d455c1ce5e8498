#pragma once
// The reuse list of received times on disk: "backlist.txt", one time per
// line, in the program's data folder, so that closing works whatever folder
// the program was started from.
#include <QString>
#include <QStringList>

namespace backlist {

inline constexpr const char* fileName = "backlist.txt";

// "backlist.txt" in the program's data folder.
QString defaultPath();

// The lines of the file; an empty list when it is missing or unreadable
// (start-up goes on without the old times).
QStringList load(const QString& path = defaultPath());
// The list at start: the file in the data folder, or, while there is none
// yet, a "backlist.txt" left in the current directory by an earlier start.
QStringList loadAtStart();
// Writes the lines with CR LF, creating the data folder when needed. Throws
// std::runtime_error with a German message when the file cannot be written.
void save(const QStringList& lines, const QString& path = defaultPath());

}  // namespace backlist
