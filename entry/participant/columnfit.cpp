/*
 * Widens grid columns whose widest text exceeds the minimum and totals the grid width.
 */
#include "entry/participant/columnfit.h"

#include <cstddef>

namespace participant {

ColumnFit fitColumns(const std::vector<int>& current, const std::vector<int>& widest, int minimum, int lineWidth) {
    ColumnFit fit;
    fit.widths = current;
    for (std::size_t c = 0; c < fit.widths.size() && c < widest.size(); ++c)
        if (widest[c] > minimum) fit.widths[c] = widest[c] + lineWidth + 20;
    for (int w : fit.widths) fit.gridWidth += w + 1;
    fit.gridWidth += 16;
    fit.widensWindow = fit.gridWidth > 905;
    return fit;
}

}  // namespace participant
