#include "platform/print/printer.h"

#include "platform/print/qtprinter.h"

#include <QCoreApplication>
#include <memory>

namespace print {

Printer::~Printer() = default;

void Printer::setFont(const QString& name, int points, FontStyle style) {
    setFontName(name);
    setFontSize(points);
    setFontStyle(style);
}

QString Printer::blankControlCharacters(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return text;
}

namespace {

Printer* replacementPrinter = nullptr;

std::unique_ptr<QtPrinter>& realPrinterSlot() {
    static std::unique_ptr<QtPrinter> real;
    return real;
}

void releaseRealPrinter() { realPrinterSlot().reset(); }

Printer& realPrinter() {
    // One printer while the application runs, as its font carries over
    // between jobs; it goes with the application, before the print system
    // it talks to is torn down.
    std::unique_ptr<QtPrinter>& real = realPrinterSlot();
    if (!real) {
        real = std::make_unique<QtPrinter>();
        if (QCoreApplication::instance()) qAddPostRoutine(releaseRealPrinter);
    }
    return *real;
}

}  // namespace

Printer& printer() { return replacementPrinter ? *replacementPrinter : realPrinter(); }

void setPrinter(Printer* replacement) { replacementPrinter = replacement; }

ScopedPrinter::ScopedPrinter(Printer& replacement) : previous_(replacementPrinter) {
    replacementPrinter = &replacement;
}

ScopedPrinter::~ScopedPrinter() { replacementPrinter = previous_; }

JobGuard::~JobGuard() {
    if (printer_.printing()) printer_.abortDoc();
}

}  // namespace print
