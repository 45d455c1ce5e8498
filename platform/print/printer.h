#pragma once
// The printer as the print-outs use it: one object for the job and its
// page canvas, the way the list prints draw straight onto printer pages in
// printer pixels. The program has one printer in use (printer()); tests put
// a RecordingPrinter or a PDF printer in its place.
#include <QImage>
#include <QRect>
#include <QString>
#include <stdexcept>

namespace print {

struct FontStyle {
    bool bold = false;
    bool underline = false;
    bool operator==(const FontStyle&) const = default;
};
inline constexpr FontStyle normal{};
inline constexpr FontStyle bold{true, false};
inline constexpr FontStyle boldUnderlined{true, true};

class Printer {
  public:
    virtual ~Printer();

    // Job.
    virtual void setPortrait() = 0;
    virtual int pageWidth() const = 0;   // printer pixels
    virtual int pageHeight() const = 0;  // printer pixels
    // The file the print dialog offers when the operator prints to a PDF
    // file: fileName in folder, unless a PDF was printed into another
    // folder before, which is then remembered.
    virtual void offerPdfFile(const QString& folder, const QString& fileName) = 0;
    // The print dialog; false when the operator cancels.
    virtual bool showPrintDialog() = 0;
    // An empty title leaves the job's default name.
    virtual void beginDoc(const QString& title) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Drops a job that failed half-way; nothing when no job runs.
    virtual void abortDoc() = 0;
    virtual bool printing() const = 0;

    // Canvas. The font carries over from one job to the next.
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontStyle(FontStyle style) = 0;
    // The width of the font's characters in percent (100: as designed);
    // narrower keeps height and baseline, so that a text fits its column
    // on the same line as its neighbours.
    virtual void setFontStretch(int percent) = 0;
    virtual void setPenWidth(int pixels) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // y is the top of the text cell. Control characters (a tab or a line
    // break in a field another program wrote) are drawn and measured as
    // blanks, so that no text leaves its line or column.
    void textOut(int x, int y, const QString& text) { drawText(x, y, blankControlCharacters(text)); }
    int textWidth(const QString& text) { return measureText(blankControlCharacters(text)); }
    // Stretches the whole image into the rectangle.
    virtual void drawImage(const QRect& target, const QImage& image) = 0;

    void setFont(const QString& name, int points, FontStyle style);

    // Every control character of the text as one blank.
    static QString blankControlCharacters(QString text);

  protected:
    // The text as it goes on the page, free of control characters.
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual int measureText(const QString& text) = 0;
};

// A print into a file that could not be written completely (a full disk, a
// read-only folder, a name too long); what() is German and names the file
// and the cause. The file's name then holds no empty or partial file: the
// previous file stays, or there is none.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The printer in use: the real one unless replaced.
Printer& printer();
// Replaces the printer in use (nullptr: back to the real one); the caller
// keeps ownership.
void setPrinter(Printer* replacement);

class ScopedPrinter {
  public:
    explicit ScopedPrinter(Printer& replacement);
    ~ScopedPrinter();
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

  private:
    Printer* previous_;
};

// Ends a job that is still open when the scope is left by an exception, so
// that a failed print never leaves a half-written job behind.
class JobGuard {
  public:
    explicit JobGuard(Printer& printer) : printer_(printer) {}
    ~JobGuard();
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;

  private:
    Printer& printer_;
};

}  // namespace print
