#pragma once
// Moving a file to the desktop's trash (the freedesktop trash in the user's
// data folder) before the program writes a new file of the same name.
#include <QString>

// True when the file was moved to the trash and is gone from its place;
// false when it does not exist or the trash refused it (another file
// system, no permission). Callers ask the operator before they call it.
bool inPapierkorb(const QString& fileName);
