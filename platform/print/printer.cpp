#include "platform/print/printer.h"

#include "platform/print/qtprinter.h"

#include <memory>

namespace print {

Printer::~Printer() = default;

void Printer::setFont(const QString& name, int points, FontStyle style)
{
    setFontName(name);
    setFontSize(points);
    setFontStyle(style);
}

namespace {

Printer* replacementPrinter = nullptr;

Printer& realPrinter()
{
    // One printer for the program's lifetime, as its font carries over
    // between jobs.
    static const std::unique_ptr<QtPrinter> real = std::make_unique<QtPrinter>();
    return *real;
}

}  // namespace

Printer& printer()
{
    return replacementPrinter ? *replacementPrinter : realPrinter();
}

void setPrinter(Printer* replacement)
{
    replacementPrinter = replacement;
}

ScopedPrinter::ScopedPrinter(Printer& replacement) : previous_(replacementPrinter)
{
    replacementPrinter = &replacement;
}

ScopedPrinter::~ScopedPrinter()
{
    replacementPrinter = previous_;
}

JobGuard::~JobGuard()
{
    if (printer_.printing())
        printer_.abortDoc();
}

}  // namespace print
