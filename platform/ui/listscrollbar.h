#pragma once
// The scroll bar of a list box. A list that takes a line and gives it up
// again (a time arrives, the operator assigns it) shows its scroll bar in
// the same few states over and over: the bar keeps the last few of them as
// drawn and shows a kept one again instead of drawing it anew; a state that
// differs only in numbers the slider does not show (a line more far below)
// is one of them, and a change to such a state is not drawn at all. Where the
// style draws the bar opaque everywhere, what lies beneath it is not drawn
// first either.

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <optional>
#include <vector>

namespace ui::detail {

class ListScrollBar : public QScrollBar {
  public:
    ListScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

    // The list asks for it at every line it takes; it follows the style and
    // the font alone and is worked out again only when they change.
    QSize sizeHint() const override;
    bool event(QEvent* event) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    struct Drawn {
        QStyleOptionSlider state;
        QRect slider;  // where the style put the slider in that state
        const QStyle* style = nullptr;
        qreal pixelRatio = 1;
        QImage image;
        bool opaque = false;
    };
    const Drawn& drawn(const QStyleOptionSlider& state);
    QStyleOptionSlider currentState() const;
    QRect sliderRect(const QStyleOptionSlider& state) const;
    bool looksAs(const Drawn& drawn, const QStyleOptionSlider& state, const QRect& slider) const;
    // Under the mouse or held, the bar is drawn as a scroll bar draws itself.
    bool drawnAsItself() const;
    std::vector<Drawn> kept_;                // the most recently shown first
    bool showsKept_ = false;                 // the bar last drew the first kept state
    mutable std::optional<QSize> sizeHint_;  // until the style, font or screen change
};

}  // namespace ui::detail
