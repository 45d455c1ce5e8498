#include "platform/ui/listscrollbar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace ui::detail {

namespace {

// The states a list box goes back to often enough to keep: the line count
// before and after a time, and the list focused or not.
constexpr std::size_t keptStates = 4;

bool sameState(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
           a.palette.cacheKey() == b.palette.cacheKey() &&
           a.palette.currentColorGroup() == b.palette.currentColorGroup() &&
           a.fontMetrics.height() == b.fontMetrics.height() && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.orientation == b.orientation && a.minimum == b.minimum &&
           a.maximum == b.maximum && a.tickPosition == b.tickPosition && a.tickInterval == b.tickInterval &&
           a.upsideDown == b.upsideDown && a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
           a.singleStep == b.singleStep && a.pageStep == b.pageStep && a.notchTarget == b.notchTarget &&
           a.dialWrapping == b.dialWrapping && a.keyboardModifiers == b.keyboardModifiers;
}

bool everyPixelOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

const ListScrollBar::Drawn& ListScrollBar::drawn(const QStyleOptionSlider& state) {
    const qreal ratio = devicePixelRatio();
    const auto known = std::find_if(kept_.begin(), kept_.end(), [&](const Drawn& d) {
        return d.style == style() && d.pixelRatio == ratio && sameState(d.state, state);
    });
    if (known != kept_.end()) {
        std::rotate(kept_.begin(), known, known + 1);
        return kept_.front();
    }
    Drawn fresh{state, style(), ratio,
                QImage((QSizeF(state.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied)};
    fresh.image.setDevicePixelRatio(ratio);
    fresh.image.fill(Qt::transparent);
    {
        QPainter painter(&fresh.image);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &state, &painter, this);
    }
    fresh.opaque = everyPixelOpaque(fresh.image);
    if (kept_.size() >= keptStates) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(fresh));
    return kept_.front();
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
    // Under the mouse or held, the bar shows which part is hovered or
    // pressed: drawn as a scroll bar draws itself.
    if (underMouse() || isSliderDown()) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider state;
    initStyleOption(&state);
    state.subControls = QStyle::SC_All;
    if (state.rect.isEmpty()) return;
    const Drawn& shown = drawn(state);
    // An opaque bar hides its parents: they need not be drawn beneath it.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != shown.opaque) setAttribute(Qt::WA_OpaquePaintEvent, shown.opaque);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(state.rect.topLeft(), shown.image);
}

}  // namespace ui::detail
