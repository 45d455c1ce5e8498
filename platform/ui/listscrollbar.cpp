#include "platform/ui/listscrollbar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace ui::detail {

namespace {

// The states a list box goes back to often enough to keep: the line count
// before and after a time, and the list focused or not.
constexpr std::size_t keptStates = 4;

// Whether a bar in state `b` looks as one drawn in state `a` does: the
// numbers behind the slider (range, value, steps) show only as where the
// slider lies and how long it is, and whether the value stands at an end.
// A list that takes a line more far below the lines in view keeps its
// slider where it was: that bar is not drawn again.
bool looksTheSame(const QStyleOptionSlider& a, const QRect& aSlider, const QStyleOptionSlider& b,
                  const QRect& bSlider) {
    const auto ends = [](const QStyleOptionSlider& o) {
        return std::tuple(o.minimum == o.maximum, o.sliderValue == o.minimum, o.sliderValue == o.maximum,
                          o.sliderPosition == o.minimum, o.sliderPosition == o.maximum);
    };
    return aSlider == bSlider && ends(a) == ends(b) && a.rect == b.rect && a.state == b.state &&
           a.direction == b.direction && a.palette.cacheKey() == b.palette.cacheKey() &&
           a.palette.currentColorGroup() == b.palette.currentColorGroup() &&
           a.fontMetrics.height() == b.fontMetrics.height() && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.orientation == b.orientation &&
           a.tickPosition == b.tickPosition && a.tickInterval == b.tickInterval && a.upsideDown == b.upsideDown &&
           a.notchTarget == b.notchTarget && a.dialWrapping == b.dialWrapping &&
           a.keyboardModifiers == b.keyboardModifiers;
}

bool everyPixelOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

bool ListScrollBar::looksAs(const Drawn& drawn, const QStyleOptionSlider& state, const QRect& slider) const {
    return drawn.style == style() && drawn.pixelRatio == devicePixelRatio() &&
           looksTheSame(drawn.state, drawn.slider, state, slider);
}

QStyleOptionSlider ListScrollBar::currentState() const {
    QStyleOptionSlider state;
    initStyleOption(&state);
    state.subControls = QStyle::SC_All;
    return state;
}

const ListScrollBar::Drawn& ListScrollBar::drawn(const QStyleOptionSlider& state) {
    const qreal ratio = devicePixelRatio();
    const QRect slider = sliderRect(state);
    const auto known =
        std::find_if(kept_.begin(), kept_.end(), [&](const Drawn& d) { return looksAs(d, state, slider); });
    if (known != kept_.end()) {
        std::rotate(kept_.begin(), known, known + 1);
        return kept_.front();
    }
    Drawn fresh{state, slider, style(), ratio,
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

QRect ListScrollBar::sliderRect(const QStyleOptionSlider& state) const {
    return style()->subControlRect(QStyle::CC_ScrollBar, &state, QStyle::SC_ScrollBarSlider, this);
}

bool ListScrollBar::drawnAsItself() const { return underMouse() || isSliderDown(); }

// The numbers behind the slider change, but the bar looks as shown: it is
// not drawn again.
void ListScrollBar::sliderChange(SliderChange change) {
    if (showsKept_ && !kept_.empty() && isVisible() && !drawnAsItself() &&
        !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
        const QStyleOptionSlider state = currentState();
        if (looksAs(kept_.front(), state, sliderRect(state))) return;
    }
    QScrollBar::sliderChange(change);
}

QSize ListScrollBar::sizeHint() const {
    if (!sizeHint_) sizeHint_ = QScrollBar::sizeHint();
    return *sizeHint_;
}

bool ListScrollBar::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Polish:
        case QEvent::ScreenChangeInternal: sizeHint_.reset(); break;
        default: break;
    }
    return QScrollBar::event(event);
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
    // Under the mouse or held, the bar shows which part is hovered or
    // pressed: drawn as a scroll bar draws itself.
    showsKept_ = !drawnAsItself();
    if (!showsKept_) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        QScrollBar::paintEvent(event);
        return;
    }
    const QStyleOptionSlider state = currentState();
    if (state.rect.isEmpty()) return;
    const Drawn& shown = drawn(state);
    // An opaque bar hides its parents: they need not be drawn beneath it.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != shown.opaque) setAttribute(Qt::WA_OpaquePaintEvent, shown.opaque);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(state.rect.topLeft(), shown.image);
}

}  // namespace ui::detail
