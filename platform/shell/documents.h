#pragma once
// Opening files and folders in the desktop's default programs.
#include <QString>
#include <QUrl>
#include <functional>

// Hands a file or folder to the desktop: a folder opens in the file
// manager, a document in its program. Throws std::runtime_error with a
// German message when the path does not exist or the desktop refuses it.
void oeffneDokument(const QString& path);
// Opens a text file in the desktop's text editor (the default program of
// text files). Same failures as oeffneDokument.
void oeffneMitNotepad(const QString& file);

namespace shell {

// What actually starts the program; returns false when nothing could be
// started. Tests install a recorder; an empty function restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

}  // namespace shell
