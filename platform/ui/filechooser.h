#pragma once
// The open and save dialogs of the program's text files, replaceable so
// that tests choose the file themselves.
#include <QString>

namespace ui {

class FileChooser {
  public:
    virtual ~FileChooser();
    // The chosen path, or an empty text when the dialog was cancelled. The
    // dialogs offer "Textdateien (*.txt)", add ".txt" to a bare name and
    // start in the given folder (empty: the home folder) with the given file
    // name. Saving never asks about an existing file: the program asks its
    // own question where it has one.
    virtual QString saveFile(const QString& title, const QString& fileName, const QString& folder = {}) = 0;
    virtual QString openFile(const QString& title, const QString& fileName, const QString& folder = {}) = 0;
};

// Qt's file dialogs, over the active window.
class DialogFileChooser : public FileChooser {
  public:
    QString saveFile(const QString& title, const QString& fileName, const QString& folder = {}) override;
    QString openFile(const QString& title, const QString& fileName, const QString& folder = {}) override;
};

// The chooser in use: the real dialogs unless replaced (nullptr: back to
// the real ones; the caller keeps ownership).
FileChooser& fileChooser();
void setFileChooser(FileChooser* replacement);

// The dialogs of one kind of file (the day file, the team file, ...) in the
// chooser in use: they open in the folder of the file last chosen of that
// kind in this run, in firstFolder before that (never in the folder the
// program happened to be started from).
QString saveFileOfKind(const QString& kind, const QString& title, const QString& fileName, const QString& firstFolder);
QString openFileOfKind(const QString& kind, const QString& title, const QString& fileName, const QString& firstFolder);

}  // namespace ui
