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
    // start in the given folder (empty: the current one) with the given file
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

}  // namespace ui
