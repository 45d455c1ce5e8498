#pragma once
// A printer for tests: fixed page size and font metrics, and a record of
// every job step, text, line and picture with the page it went on.
#include "platform/print/printer.h"

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <vector>

namespace print {

class RecordingPrinter : public Printer {
  public:
    struct Text {
        int page;
        int x;
        int y;
        QString text;
        QString font;
        int size;
        FontStyle style;
        int stretch;  // percent of the designed width
    };
    struct Line {
        int page;
        QPoint from;
        QPoint to;
        int pen;
    };
    struct Image {
        int page;
        QRect target;
        QSize imageSize;
    };

    // Width of one character: 5 pixels a point, one pixel a point more in
    // bold; a stretch narrows it in proportion.
    static int charWidth(int points, FontStyle style);
    // Height of a text cell: 10 pixels a point (an 8-pt line of text is 80
    // pixels high, at 600 dpi it is about 77).
    static int textHeight(int points) { return 10 * points; }

    int width = 4958;
    int height = 7016;
    bool acceptDialog = true;
    // A text containing this (when not empty) makes textOut throw.
    QString failOnText;

    // Job steps in order: "portrait", "dialog", "begin <title>", "page",
    // "end", "abort".
    QStringList steps;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Image> images;
    int pages = 0;       // pages of the current or last job
    QString offeredPdf;  // folder and name of the last offered PDF file

    // The recorded texts equal to this, in order.
    std::vector<Text> textsEqualTo(const QString& text) const;
    // The first recorded text starting with this; throws when none.
    Text firstTextStartingWith(const QString& prefix) const;

    void setPortrait() override;
    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    void offerPdfFile(const QString& folder, const QString& fileName) override { offeredPdf = folder + "/" + fileName; }
    bool showPrintDialog() override;
    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    bool printing() const override { return printing_; }

    void setFontName(const QString& name) override { font_ = name; }
    void setFontSize(int points) override { size_ = points; }
    void setFontStyle(FontStyle style) override { style_ = style; }
    void setFontStretch(int percent) override { stretch_ = percent; }
    void setPenWidth(int pixels) override { pen_ = pixels; }
    void moveTo(int x, int y) override { position_ = {x, y}; }
    void lineTo(int x, int y) override;
    void drawImage(const QRect& target, const QImage& image) override;

    QString fontName() const { return font_; }
    int fontSize() const { return size_; }
    FontStyle fontStyle() const { return style_; }

  protected:
    void drawText(int x, int y, const QString& text) override;
    int measureText(const QString& text) override;

  private:
    void requirePrinting(const char* operation) const;

    bool printing_ = false;
    QString font_ = "System";
    int size_ = 10;
    FontStyle style_;
    int stretch_ = 100;
    int pen_ = 1;
    QPoint position_;
};

}  // namespace print
