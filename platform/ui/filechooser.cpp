#include "platform/ui/filechooser.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {

namespace {

FileChooser* replaced = nullptr;

QString choose(QFileDialog::AcceptMode mode, const QString& title, const QString& fileName, const QString& folder) {
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Textdateien (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(fileName);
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

}  // namespace ui
