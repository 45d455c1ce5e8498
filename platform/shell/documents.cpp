/*
 * Both public openers go through openPath. openPath checks that the path exists, makes it
 * absolute, turns it into a file URL and passes it to openWithDesktop. openWithDesktop calls the
 * function installed with shell::setUrlOpener when one is set, and QDesktopServices otherwise. The
 * installed opener is a function-local static that every call shares.
 */
#include "platform/shell/documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <stdexcept>

namespace {

shell::UrlOpener& opener() {
    static shell::UrlOpener current;
    return current;
}

bool openWithDesktop(const QUrl& url) {
    // An empty std::function tests false, so installing an empty opener sends later calls back to
    // the desktop.
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

void openPath(const QString& path, const char* what) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        throw std::runtime_error(
            QStringLiteral("%1 \"%2\" ist nicht vorhanden.").arg(QString::fromUtf8(what), path).toStdString());
    if (!openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        throw std::runtime_error(QStringLiteral("%1 \"%2\" kann nicht geöffnet werden: kein Programm dafür gefunden.")
                                     .arg(QString::fromUtf8(what), path)
                                     .toStdString());
}

}  // namespace

void oeffneDokument(const QString& path) { openPath(path, "Der Ordner oder das Dokument"); }

void oeffneMitNotepad(const QString& file) { openPath(file, "Die Datei"); }

namespace shell {

void setUrlOpener(UrlOpener newOpener) { opener() = std::move(newOpener); }

}  // namespace shell
