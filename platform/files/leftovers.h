#pragma once
// What a write cut short leaves behind: a program killed while it wrote a
// file as a whole leaves the new file (target + replacementSuffix) beside
// the good one.

#include <QString>
#include <QStringList>

namespace files {

enum class Subfolders { No, Yes };

// Removes such leftovers from the folder (and its subfolders, when asked);
// a file that a running write is still filling stays. Nothing else is
// touched. Returns the paths removed.
QStringList removeLeftovers(const QString& folder, Subfolders subfolders);

}  // namespace files
