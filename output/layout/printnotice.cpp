/*
 * One process-wide slot holds the function that shows print notices; tellOperator calls it, or the
 * warning output when the slot is empty, and ScopedPrintNotice swaps a function in and restores
 * the previous one.
 */
#include "output/layout/printnotice.h"

#include <QDebug>
#include <utility>

namespace printlayout {

namespace {

PrintNotice& noticeSlot() {
    static PrintNotice show;
    return show;
}

}  // namespace

void setPrintNotice(PrintNotice show) { noticeSlot() = std::move(show); }

ScopedPrintNotice::ScopedPrintNotice(PrintNotice show) : previous_(std::exchange(noticeSlot(), std::move(show))) {}

ScopedPrintNotice::~ScopedPrintNotice() { noticeSlot() = std::move(previous_); }

void tellOperator(const QString& text) {
    if (noticeSlot())
        noticeSlot()(text);
    else
        qWarning().noquote() << text;
}

}  // namespace printlayout
