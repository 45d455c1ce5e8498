/*
 * Provides Qt's open and save dialogs for text files and the chooser that may replace them, and
 * remembers, per kind of file, the folder of the file last chosen. saveFileOfKind and
 * openFileOfKind go through chooseOfKind, which passes the remembered folder (or firstFolder) to
 * the chooser in use and records the folder of any chosen path. choose sets up one QFileDialog for
 * both modes. The folder memory is shared by every chooser, replacements included, and lasts for
 * the run only.
 */
#include "platform/ui/filechooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>

namespace ui {

namespace {

// Set by setFileChooser and not owned here; null means the real dialogs.
FileChooser* replaced = nullptr;

// Kind of file -> folder of the file last chosen of that kind.
QHash<QString, QString>& lastFolders() {
    static QHash<QString, QString> folders;
    return folders;
}

template <class Dialog>
QString chooseOfKind(const QString& kind, const QString& firstFolder, Dialog dialog) {
    // A cancelled dialog gives an empty path and leaves the remembered folder as it was; choosing
    // /data/team/a.txt remembers /data/team for that kind.
    const QString path = dialog(lastFolders().value(kind, firstFolder));
    if (!path.isEmpty()) lastFolders().insert(kind, QFileInfo(path).absolutePath());
    return path;
}

QString choose(QFileDialog::AcceptMode mode, const QString& title, const QString& fileName, const QString& folder) {
    // Without a folder the home folder: the folder the program was started
    // from may be any (from a desktop launcher, the root).
    QFileDialog dialog(QApplication::activeWindow(), title, folder.isEmpty() ? QDir::homePath() : folder);
    dialog.setAcceptMode(mode);
    // Opening accepts only an existing file, saving any name.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Textdateien (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(fileName);
    // Cancelled, or accepted with nothing selected: an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

FileChooser::~FileChooser() = default;

QString DialogFileChooser::saveFile(const QString& title, const QString& fileName, const QString& folder) {
    return choose(QFileDialog::AcceptSave, title, fileName, folder);
}

QString DialogFileChooser::openFile(const QString& title, const QString& fileName, const QString& folder) {
    return choose(QFileDialog::AcceptOpen, title, fileName, folder);
}

FileChooser& fileChooser() {
    static DialogFileChooser real;
    return replaced ? *replaced : real;
}

void setFileChooser(FileChooser* replacement) { replaced = replacement; }

QString saveFileOfKind(const QString& kind, const QString& title, const QString& fileName, const QString& firstFolder) {
    return chooseOfKind(kind, firstFolder,
                        [&](const QString& folder) { return fileChooser().saveFile(title, fileName, folder); });
}

QString openFileOfKind(const QString& kind, const QString& title, const QString& fileName, const QString& firstFolder) {
    return chooseOfKind(kind, firstFolder,
                        [&](const QString& folder) { return fileChooser().openFile(title, fileName, folder); });
}

}  // namespace ui
