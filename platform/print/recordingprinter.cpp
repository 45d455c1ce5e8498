/*
 * Fake printer for tests. Page size, dialog answer and a text that should fail come from public
 * fields, and text width comes from a fixed per-point rule. Each job step is appended to steps,
 * and each text, line and image is stored with the page it was drawn on and the font or pen state
 * at that moment. The job calls check a printing_ flag the same way the real printer does.
 */
#include "platform/print/recordingprinter.h"

#include <stdexcept>

namespace print {

// Example: 10 pt gives 50 pixels a character, or 60 in bold.
int RecordingPrinter::charWidth(int points, FontStyle style) { return points * (style.bold ? 6 : 5); }

std::vector<RecordingPrinter::Text> RecordingPrinter::textsEqualTo(const QString& text) const {
    std::vector<Text> found;
    for (const Text& t : texts)
        if (t.text == text) found.push_back(t);
    return found;
}

RecordingPrinter::Text RecordingPrinter::firstTextStartingWith(const QString& prefix) const {
    for (const Text& t : texts)
        if (t.text.startsWith(prefix)) return t;
    throw std::runtime_error(("no text starting with " + prefix).toStdString());
}

void RecordingPrinter::setPortrait() { steps << "portrait"; }

bool RecordingPrinter::showPrintDialog() {
    steps << "dialog";
    return acceptDialog;
}

void RecordingPrinter::beginDoc(const QString& title) {
    if (printing_) throw std::logic_error("job already running");
    steps << "begin " + title;
    printing_ = true;
    // Page numbering restarts at 1 with each job. An empty title records "begin " with a trailing
    // blank.
    pages = 1;
}

void RecordingPrinter::newPage() {
    requirePrinting("newPage");
    steps << "page";
    ++pages;
}

void RecordingPrinter::endDoc() {
    requirePrinting("endDoc");
    steps << "end";
    printing_ = false;
}

void RecordingPrinter::abortDoc() {
    // With no open job nothing is recorded, just as the real printer does nothing then.
    if (!printing_) return;
    steps << "abort";
    printing_ = false;
}

void RecordingPrinter::requirePrinting(const char* operation) const {
    if (!printing_) throw std::logic_error(std::string("no job running: ") + operation);
}

void RecordingPrinter::lineTo(int x, int y) {
    requirePrinting("lineTo");
    // The line starts at the last moveTo or lineTo point and is stored with the current pen width.
    lines.push_back({pages, position_, {x, y}, pen_});
    position_ = {x, y};
}

void RecordingPrinter::drawText(int x, int y, const QString& text) {
    requirePrinting("textOut");
    // Checked after the job check and before recording, so the failing text never shows up in
    // texts.
    if (!failOnText.isEmpty() && text.contains(failOnText)) throw std::runtime_error("Druckerfehler");
    texts.push_back({pages, x, y, text, font_, size_, style_, stretch_});
}

int RecordingPrinter::measureText(const QString& text) {
    // The multiplication happens before the division, which truncates. Example: "abc" at 8 pt bold
    // with 50 % stretch gives 3 × 48 × 50 / 100 = 72.
    return int(text.size()) * charWidth(size_, style_) * stretch_ / 100;
}

void RecordingPrinter::drawImage(const QRect& target, const QImage& image) {
    requirePrinting("drawImage");
    images.push_back({pages, target, image.size()});
}

}  // namespace print
