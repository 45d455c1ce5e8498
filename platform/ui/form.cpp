#include "platform/ui/form.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include "platform/ui/guard.h"
#include "platform/ui/screen.h"

namespace ui {

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    Screen::instance();
    setCentralWidget(client_);
}

Form::~Form() { Screen::instance().forget(this); }

void Form::setColor(TColor color) {
    color_ = color;
    setBackground(this, color);
    setBackground(client_, color);
}

void Form::runFormCreate() {
    guard([this] { FormCreate(); });
}

void Form::Show() {
    if (!isVisible()) {
        guard([this] { FormShow(); });
        // A window the program has not placed opens beside the window it
        // was opened from, not where the window manager puts new windows.
        if (fixedPlace_)
            goToFixedPlace();
        else if (!testAttribute(Qt::WA_Moved))
            placeBesideOpener();
    }
    show();
    raise();
    activateWindow();
    makeActive();
}

void Form::placeBesideOpener() {
    QWidget* opener = QApplication::activeWindow();
    if (!opener || opener == this || !opener->isVisible()) return;
    move(opener->frameGeometry().topLeft() + QPoint(40, 40));
    // Only moved: a window may be larger than this screen on purpose (the
    // info screen on a second monitor).
    bringOnScreen(*this, false);
}

void Form::makeActive() { Screen::instance().activate(this); }

void Form::setFixedPlace(const QPoint& framePlace) {
    fixedPlace_ = framePlace;
    if (!isVisible()) move(framePlace);
}

// Placed while hidden, the window opens with its frame at the place. Once
// shown, a move puts the frame there only when the window manager has
// framed the window: before that it would put the inside there, a title
// bar lower, so the window waits for its next activation.
void Form::goToFixedPlace() {
    if (!fixedPlace_ || (isVisible() && frameGeometry() == geometry())) return;
    move(*fixedPlace_);
    keepOnScreen(*this);
}

void Form::Hide() {
    hide();
    Screen::instance().forget(this);
}

void Form::Close() {
    if (closing_) return;
    closing_ = true;
    guard([this] { FormClose(); });
    finishClose();
    closing_ = false;
}

void Form::finishClose() {
    Hide();
    if (modalLoop_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        modalLoop_->quit();
    }
    if (mainForm_) QCoreApplication::quit();
}

int Form::ShowModal() {
    if (isVisible()) hide();
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (isVisible() && modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    if (isVisible()) Hide();
    setWindowModality(Qt::NonModal);
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone) Close();
}

bool Form::Active() const { return Screen::instance().activeForm() == this; }

void Form::selectNext(bool forward) { focusNextPrevChild(forward); }

void Form::FormKeyDown(int&, Qt::KeyboardModifiers) {}

void Form::FormKeyPress(QChar&) {}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) makeActive();
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing from the title bar goes the same way as Close(); the window
    // is kept, only hidden.
    event->ignore();
    Close();
}

Form* activeForm() { return Screen::instance().activeForm(); }

void keepOnScreen(QWidget& window) { bringOnScreen(window, true); }

void bringOnScreen(QWidget& window, bool shrink) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    // Not decorated yet: room for a title bar and a border.
    if (decoration.isNull()) decoration = QMargins(4, 30, 4, 4);
    // Shrunk first where it stands, moved only when that is not enough.
    const QSize fromHere(area.right() + 1 - std::max(window.x(), area.left()),
                         area.bottom() + 1 - std::max(window.y(), area.top()));
    QSize size = window.size();
    // Never below what the window's layout needs, even before it was shown.
    if (shrink)
        size = size.boundedTo(fromHere.shrunkBy(decoration))
                   .expandedTo(window.minimumSize())
                   .expandedTo(window.minimumSizeHint());
    if (size != window.size()) window.resize(size);
    const QSize outer = size.grownBy(decoration);
    const QPoint at(qBound(area.left(), window.x(), std::max(area.left(), area.right() + 1 - outer.width())),
                    qBound(area.top(), window.y(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (at != window.pos()) window.move(at);
}

void setFocus(QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return;
    if (auto* form = dynamic_cast<Form*>(control->window()); form && !form->Active()) {
        form->raise();
        form->activateWindow();
        Screen::instance().activate(form);
    }
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
