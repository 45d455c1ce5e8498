#pragma once
// The repository as text, for the tests that hold the map of the code
// (ARCHITECTURE.md) and its comments against the code itself.

#include <QString>
#include <QStringList>

namespace sourcetree {

// Every file of the repository below `folder` ("" for all), as paths
// relative to its root; build folders, the git folder and fixtures made by
// other programs are left out.
QStringList files(const QString& folder = QString());

// Whether the path relative to the root names a file or a folder.
bool exists(const QString& relativePath);

// The quoted paths of a file's #include "..." lines.
QStringList includes(const QString& text);

// The text of a file's comments: what follows // in C++ and # in CMake,
// Python and shell files; a page (.md) is all comment.
QString commentText(const QString& path, const QString& text);

// The repository paths a text names: words that begin with a top-level
// folder of the repository ("windows/mainwindow/storing.cpp", "tests/app"),
// without a trailing full stop or comma. Patterns with * or <...> are no
// paths and are left out.
QStringList namedPaths(const QString& text);

}  // namespace sourcetree
