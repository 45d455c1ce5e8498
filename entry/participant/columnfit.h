#pragma once
// Column widths of the participant grids (class list and draw): a column
// whose widest text is wider than the minimum becomes that text plus room;
// the grid is as wide as its columns, and a grid wider than the window was
// laid out for widens the window with it.

#include <vector>

namespace participant {

struct ColumnFit {
    std::vector<int> widths;  // per column, in pixels
    int gridWidth = 0;
    bool widensWindow = false;  // above 905 pixels
};

// current: the widths now; widest: the widest text of each column (header
// included); lineWidth: the grid-line width.
ColumnFit fitColumns(const std::vector<int>& current, const std::vector<int>& widest, int minimum, int lineWidth = 1);

}  // namespace participant
