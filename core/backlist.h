#pragma once
// The reuse list of received times on disk: "backlist.txt", one time per
// line, in the current directory of the program.
#include <QString>
#include <QStringList>

namespace backlist {

inline constexpr const char* fileName = "backlist.txt";

// The lines of the file; an empty list when it is missing or unreadable
// (start-up goes on without the old times).
QStringList load(const QString& path = QString::fromLatin1(fileName));
// Writes the lines with CR LF. Throws std::runtime_error with a German
// message when the file cannot be written.
void save(const QStringList& lines, const QString& path = QString::fromLatin1(fileName));

}  // namespace backlist
