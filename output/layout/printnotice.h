#pragma once
// Texts a print shows the operator while its job is being built (a footer
// that could not be drawn, a points table too short for a place); the
// print goes on after each. The window layer sets where they are shown at
// start-up, as it does for the other reports of the program.

#include <QString>
#include <functional>

namespace printlayout {

using PrintNotice = std::function<void(const QString& text)>;
void setPrintNotice(PrintNotice show);
// Shows the text where the window layer said; without a place set (a tool
// or a test without windows) it goes to the program's warning output.
void tellOperator(const QString& text);

// Sets the place for as long as it lives, then gives the old one back.
class ScopedPrintNotice {
  public:
    explicit ScopedPrintNotice(PrintNotice show);
    ~ScopedPrintNotice();
    ScopedPrintNotice(const ScopedPrintNotice&) = delete;
    ScopedPrintNotice& operator=(const ScopedPrintNotice&) = delete;

  private:
    PrintNotice previous_;
};

}  // namespace printlayout
