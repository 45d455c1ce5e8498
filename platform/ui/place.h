#pragma once
// Puts a control at its fixed place on its parent: windows laid out by
// coordinates create their controls through this.

namespace ui {

template <class W>
W* place(W* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace ui
