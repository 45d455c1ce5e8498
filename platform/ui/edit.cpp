#include "platform/ui/edit.h"
#include <QBackingStore>
#include <QFocusEvent>
#include <QPainter>
#include <QValidator>
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"

namespace ui {

namespace {

// The operator may not make the text longer than the maximum length, but
// a longer text set by the program stays, and may be shortened.
class LengthLimit : public QValidator {
  public:
    LengthLimit(Edit& edit, const int& previousLength, const bool& settingText)
        : QValidator(&edit), edit_(edit), previousLength_(previousLength), settingText_(settingText) {}

    State validate(QString& input, int&) const override {
        if (settingText_) return Acceptable;
        const int limit = edit_.MaxLength();
        if (limit > 0 && input.size() > limit && input.size() >= previousLength_) return Invalid;
        return Acceptable;
    }

  private:
    const Edit& edit_;
    const int& previousLength_;
    const bool& settingText_;
};

// The focus leaves the window (or opens a popup or menu) but stays the
// window's own focus, to come back with the same reason.
bool parksFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

bool byKeyboardOrProgram(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    Screen::instance();
    for (QObject* child : children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) lineControl_ = child;
    if (lineControl_) lineControl_->installEventFilter(this);
    setValidator(new LengthLimit(*this, previousLength_, settingText_));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        previousLength_ = int(text.size());
        detail::fire(OnChange);
    });
}

void Edit::setText(const QString& text) {
    settingText_ = true;
    QLineEdit::setText(text);
    settingText_ = false;
}

// A window that opens gives its first field the focus with the window's
// reason: that is an entry too, unlike the focus coming back to a field that
// had it when the window was left.
void Edit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool entering = byKeyboardOrProgram(reason) || (parksFocus(reason) && !focusParked_);
    focusParked_ = false;
    if (autoSelect_ && entering) selectAll();
    if (autoSelect_ || !byKeyboardOrProgram(reason)) return QLineEdit::focusInEvent(event);
    // Qt selects on Tab by itself; without AutoSelect the caret stays.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    focusParked_ = parksFocus(event->reason());
    QLineEdit::focusOutEvent(event);
}

bool Edit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineControl_ && event->type() == QEvent::Timer) {
        flashPending_ = true;
        ++flashes_;
    }
    return QLineEdit::eventFilter(watched, event);
}

// A flash asks to repaint the caret's area alone; anything else that
// repaints the field may have changed how the caret's area looks.
void Edit::paintEvent(QPaintEvent* event) {
    const bool flash = std::exchange(flashPending_, false) && cursorRect().contains(event->rect());
    if (!flash || event->rect() != caretArea_) forgetCaretLooks();
    if (!flash) return QLineEdit::paintEvent(event);
    caretArea_ = event->rect();
    QImage& look = caretLooks_[flashes_ % 2];
    if (!look.isNull()) {
        QPainter(this).drawImage(caretArea_.topLeft(), look);
        return;
    }
    QLineEdit::paintEvent(event);
    keepCaretLook(look, caretArea_);
}

void Edit::forgetCaretLooks() {
    caretLooks_[0] = QImage();
    caretLooks_[1] = QImage();
    caretArea_ = QRect();
    flashes_ = 0;
}

// The window's pixels of the area just painted, the field's parents
// beneath included.
void Edit::keepCaretLook(QImage& look, const QRect& area) {
    QBackingStore* store = backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image) return;
    const qreal ratio = image->devicePixelRatio();
    const QRect inWindow(mapTo(window(), area.topLeft()), area.size());
    const QRect pixels((QRectF(inWindow).topLeft() * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize());
    if (!image->rect().contains(pixels)) return;
    look = image->copy(pixels);
    look.setDevicePixelRatio(ratio);
}

void Edit::setMaxLength(int length) { maxLength_ = qMax(0, length); }

void Edit::setColor(TColor color) {
    color_ = color;
    setFieldBackground(this, color);
}

void Edit::setFontColor(TColor color) { setTextColor(this, color); }

}  // namespace ui
