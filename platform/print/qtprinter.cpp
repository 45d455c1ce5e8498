/*
 * Drives a QPainter either on the QPrinter itself or, for a PDF file, on a QPdfWriter that writes
 * into an in-memory buffer. That buffer goes to a ReplacementFile when the job ends. Calls run in
 * this order: offerPdfFile, then showPrintDialog, then beginDoc, newPage and the drawing calls,
 * and finally endDoc or abortDoc. An active painter_ means a job is open, and a non-null
 * pdfWriter_ means that job is a PDF file.
 */
#include "platform/print/qtprinter.h"

#include "platform/shell/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPen>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <stdexcept>

namespace print {

namespace {

bool runPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// Resolution is fixed at 600 dpi; without full-page mode, drawing coordinates start inside the
// page margins.
QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution), dialogRunner_(runPrintDialog) {
    printer_.setResolution(resolution);
    printer_.setFullPage(false);
}

QtPrinter::~QtPrinter() {
    if (painter_.isActive()) painter_.end();
}

// An empty path switches back to native output. The resolution is set again after the output
// change so the pixel grid stays at 600 dpi.
void QtPrinter::setPdfOutput(const QString& path) {
    pdf_ = !path.isEmpty();
    printer_.setOutputFormat(pdf_ ? QPrinter::PdfFormat : QPrinter::NativeFormat);
    printer_.setOutputFileName(path);
    printer_.setResolution(resolution);
}

// An empty runner brings back the real print dialog.
void QtPrinter::setDialogRunner(DialogRunner runner) {
    dialogRunner_ = runner ? std::move(runner) : DialogRunner(runPrintDialog);
}

void QtPrinter::setPortrait() { printer_.setPageOrientation(QPageLayout::Portrait); }

// The page rectangle in device pixels at 600 dpi, rounded to whole pixels.
int QtPrinter::pageWidth() const { return qRound(printer_.pageRect(QPrinter::DevicePixel).width()); }

int QtPrinter::pageHeight() const { return qRound(printer_.pageRect(QPrinter::DevicePixel).height()); }

// In PDF mode this is skipped, so the output file is never replaced by a printer queue.
void QtPrinter::preselectDefaultPrinter() {
    if (pdf_) return;
    const QString device = leseStandarddrucker();
    if (device.isEmpty()) return;
    // A printer that is not installed (any more) would turn the job into a
    // file; the dialog then offers the system's choice instead.
    const QString queue = shell::printerQueueName(device);
    // The device name from leseStandarddrucker is mapped to a queue, and that queue is set only
    // when Qt knows it.
    if (!QPrinterInfo::printerInfo(queue).isNull()) printer_.setPrinterName(queue);
}

void QtPrinter::offerPdfFile(const QString& folder, const QString& fileName) {
    // A remembered folder wins: with folder "/a" and a remembered "/b", the file offered is
    // "/b/<fileName>".
    const QString target = rememberedFolder_.isEmpty() ? folder : rememberedFolder_;
    // The file dialog behind the PDF choice starts in an existing folder.
    QDir().mkpath(target);
    offeredPdf_ = QDir(target).filePath(fileName);
}

// The offered file name is passed to the dialog and then cleared, and the remembered folder is
// updated from the dialog's outcome.
bool QtPrinter::showPrintDialog() {
    preselectDefaultPrinter();
    if (!pdf_ && !offeredPdf_.isEmpty()) {
        // The dialog offers this name when the operator prints to a file;
        // a printer chosen there clears it again. The output stays what it
        // was, so that a real printer stays preselected.
        const QPrinter::OutputFormat format = printer_.outputFormat();
        printer_.setOutputFileName(offeredPdf_);
        printer_.setOutputFormat(format);
    }
    const bool accepted = dialogRunner_(printer_);
    if (!pdf_) {
        // The folder is remembered only for an accepted print to a named PDF, so a cancelled
        // dialog leaves it as it was.
        const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
        if (accepted && toFile) rememberedFolder_ = QFileInfo(printer_.outputFileName()).absolutePath();
        // A job for a real printer never goes into the offered file.
        if (!toFile && !printer_.outputFileName().isEmpty()) printer_.setOutputFileName(QString());
    }
    offeredPdf_.clear();  // every print offers its own file
    // The dialog may pick another printer; our pixel grid stays at 600 dpi.
    printer_.setResolution(resolution);
    return accepted;
}

namespace {

const char* const cannotBegin = "Der Drucker konnte den Druckauftrag nicht beginnen.";

FileError notSaved(const files::WriteError& e) {
    return FileError(QStringLiteral("Der Ausdruck wurde nicht gespeichert.\n").toStdString() + e.what());
}

}  // namespace

// Throws a logic error while a job is open. Resetting the pen position makes a lineTo without a
// prior moveTo start at (0, 0).
void QtPrinter::beginDoc(const QString& title) {
    if (painter_.isActive()) throw std::logic_error("Druckauftrag läuft bereits");
    if (!title.isEmpty()) printer_.setDocName(title);
    penPosition_ = {};
    // The branch depends on the printer's format and file name, so a PDF set with setPdfOutput and
    // a PDF chosen in the dialog both take the in-memory path.
    if (printsToPdfFile()) {
        beginPdfFile();
        return;
    }
    if (!painter_.begin(&printer_)) throw std::runtime_error(cannotBegin);
}

bool QtPrinter::printsToPdfFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

void QtPrinter::beginPdfFile() {
    // The file is created at once, so that a folder that does not take it
    // is reported before the pages are built.
    try {
        pdfFile_ = std::make_unique<files::ReplacementFile>(printer_.outputFileName());
    } catch (const files::WriteError& e) {
        throw notSaved(e);
    }
    // The buffer is emptied and reopened for each job, so no pages are left over from an earlier
    // job.
    pdfBytes_.setData(QByteArray());
    pdfBytes_.open(QIODevice::WriteOnly);
    pdfWriter_ = std::make_unique<QPdfWriter>(&pdfBytes_);
    // The writer takes its layout, title, creator and PDF version from the printer, so the file
    // matches what the dialog set.
    pdfWriter_->setPageLayout(printer_.pageLayout());
    pdfWriter_->setResolution(resolution);
    pdfWriter_->setTitle(printer_.docName());
    pdfWriter_->setCreator(printer_.creator());
    pdfWriter_->setPdfVersion(printer_.pdfVersion());
    // On failure, dropPdfFile discards the new file before the error is thrown.
    if (!painter_.begin(pdfWriter_.get())) {
        dropPdfFile();
        throw std::runtime_error(cannotBegin);
    }
}

// Moves the file out and copies the bytes before dropPdfFile clears the job state, so the printer
// is ready for the next job even when the write throws; the moved file's owner is then released as
// the exception leaves.
void QtPrinter::finishPdfFile() {
    pdfWriter_.reset();
    const std::unique_ptr<files::ReplacementFile> file = std::move(pdfFile_);
    const QByteArray bytes = pdfBytes_.data();
    dropPdfFile();
    try {
        file->write(bytes);
        file->commit();
    } catch (const files::WriteError& e) {
        throw notSaved(e);
    }
}

void QtPrinter::dropPdfFile() {
    pdfWriter_.reset();
    pdfFile_.reset();  // removes the new file beside the target
    pdfBytes_.close();
    pdfBytes_.setData(QByteArray());
}

// The logic error names the operation that was called without an open job.
void QtPrinter::requirePainting(const char* operation) const {
    if (!painter_.isActive()) throw std::logic_error(std::string("Kein Druckauftrag offen: ") + operation);
}

void QtPrinter::newPage() {
    requirePainting("newPage");
    // In a PDF job the page goes to the writer, otherwise to the QPrinter.
    const bool begun = pdfWriter_ ? pdfWriter_->newPage() : printer_.newPage();
    if (!begun) throw std::runtime_error("Der Drucker konnte keine neue Seite beginnen.");
}

void QtPrinter::endDoc() {
    requirePainting("endDoc");
    // If ending the painter fails, any PDF buffer and new file are dropped before the error is
    // thrown. Only on success does a PDF job reach finishPdfFile.
    if (!painter_.end()) {
        dropPdfFile();
        throw std::runtime_error("Der Druckauftrag konnte nicht abgeschlossen werden.");
    }
    if (pdfFile_) finishPdfFile();
}

void QtPrinter::abortDoc() {
    if (!painter_.isActive()) return;
    // Only a printer job is aborted at the device; a PDF job is just discarded, and its target
    // file is never written.
    if (!pdfWriter_) printer_.abort();
    painter_.end();
    dropPdfFile();
}

bool QtPrinter::printing() const { return painter_.isActive(); }

void QtPrinter::setFontName(const QString& name) { font_.setFamily(name); }

void QtPrinter::setFontSize(int points) { font_.setPointSize(points); }

void QtPrinter::setFontStyle(FontStyle style) {
    font_.setBold(style.bold);
    font_.setUnderline(style.underline);
}

void QtPrinter::setFontStretch(int percent) { font_.setStretch(percent); }

void QtPrinter::setPenWidth(int pixels) { penWidth_ = pixels; }

// Needs no open job; the pen position is only stored here.
void QtPrinter::moveTo(int x, int y) { penPosition_ = {x, y}; }

void QtPrinter::lineTo(int x, int y) {
    requirePainting("lineTo");
    // The pen is rebuilt on each call from the current width, with round caps so that joined
    // segments meet without gaps.
    painter_.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(penPosition_, QPoint(x, y));
    penPosition_ = {x, y};
}

void QtPrinter::drawText(int x, int y, const QString& text) {
    requirePainting("textOut");
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    // y is the top of the text cell, so the baseline is y plus the ascent; with an ascent of 100
    // pixels, text drawn at y = 500 has its baseline at 600.
    painter_.drawText(x, y + QFontMetrics(font_, &printer_).ascent(), text);
}

// Measured against the QPrinter's metrics, so no open job is needed and PDF jobs measure the same
// way.
int QtPrinter::measureText(const QString& text) { return QFontMetrics(font_, &printer_).horizontalAdvance(text); }

void QtPrinter::drawImage(const QRect& target, const QImage& image) {
    requirePainting("drawImage");
    painter_.drawImage(target, image);
}

BusyCursor::BusyCursor() {
    // Only a QGuiApplication gets the cursor; shown_ makes sure the destructor restores only what
    // was set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        shown_ = true;
    }
}

BusyCursor::~BusyCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace print
