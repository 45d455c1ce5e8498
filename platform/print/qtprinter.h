#pragma once
// The real printer: QPainter on a QPrinter, a printer queue chosen in the
// print dialog or a PDF file. Pixels are those of a 600 dpi page, the
// resolution the print-outs' fixed pixel distances were laid out for.
//
// A PDF file is written as a whole: the pages are built in memory and go
// to the file when the job ends, through a new file beside it that is
// renamed over it once complete. A file that cannot be written (a full
// disk, a read-only folder) throws FileError and leaves no empty or partial
// file under its name.
#include "platform/files/replacement.h"
#include "platform/print/printer.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>
#include <memory>

namespace print {

class QtPrinter : public Printer {
  public:
    static constexpr int resolution = 600;
    // Shows the print dialog for the printer; true when it was accepted.
    using DialogRunner = std::function<bool(QPrinter&)>;

    QtPrinter();
    ~QtPrinter() override;

    // Every job goes to this PDF file; the dialog is still asked.
    void setPdfOutput(const QString& path);
    // Replaces the print dialog (tests answer it without a window).
    void setDialogRunner(DialogRunner runner);

    void setPortrait() override;
    int pageWidth() const override;
    int pageHeight() const override;
    void offerPdfFile(const QString& folder, const QString& fileName) override;
    bool showPrintDialog() override;
    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    bool printing() const override;

    void setFontName(const QString& name) override;
    void setFontSize(int points) override;
    void setFontStyle(FontStyle style) override;
    void setFontStretch(int percent) override;
    void setPenWidth(int pixels) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void drawImage(const QRect& target, const QImage& image) override;

  protected:
    void drawText(int x, int y, const QString& text) override;
    int measureText(const QString& text) override;

  private:
    void requirePainting(const char* operation) const;
    void preselectDefaultPrinter();
    bool printsToPdfFile() const;
    void beginPdfFile();
    void finishPdfFile();
    void dropPdfFile();

    QPrinter printer_;
    QPainter painter_;
    QFont font_;
    int penWidth_ = 1;
    QPoint penPosition_;
    bool pdf_ = false;
    QString offeredPdf_;        // the file the next dialog offers
    QString rememberedFolder_;  // where the operator last printed a PDF
    DialogRunner dialogRunner_;
    // While a job for a PDF file runs: the file being written and its pages.
    std::unique_ptr<files::ReplacementFile> pdfFile_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
};

// Shows the hourglass while a picture is prepared; nothing without a
// graphical application.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool shown_ = false;
};

}  // namespace print
