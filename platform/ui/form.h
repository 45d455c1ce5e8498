#pragma once
#include <QMainWindow>
#include <optional>
#include "platform/ui/color.h"

class QEventLoop;

namespace ui {

enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Standard keys of a window with key preview on.
enum PreviewKey : int {
    NoPreviewKeys = 0,
    EnterMovesFocus = 1,  // Enter: next control, Shift+Enter: previous; swallowed
    EscCloses = 2,        // Esc closes the window; swallowed
};

// Base of every window of the program. Controls go on client() (the menu
// bar and the status bar of QMainWindow stay available).
//
// FormActivate runs when the window becomes the program's active window:
// synchronously inside Show(), and when the operator switches to it from
// another of our windows. It does not run when the operator comes back from
// another program, nor when one of our message boxes or popups closes.
//
// Key preview (setKeyPreview): for every key in the window, FormKeyDown runs
// before the control's OnKeyDown and FormKeyPress before its OnKeyPress; a
// key set to 0 there never reaches the control. The standard keys
// (setPreviewKeys) act after the window's own handler.
class Form : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QWidget* client() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setColor(TColor color);
    TColor Color() const { return color_; }

    // Runs FormCreate guarded; the window's constructor calls it last.
    void runFormCreate();
    // Shows the window (FormShow first when it was hidden), brings it to the
    // front and makes it the active window (FormActivate when it was not).
    void Show();
    void Hide();
    // FormClose, then hidden; closing the main form ends the program.
    void Close();
    // Shows the window modally and returns when it is closed or a modal
    // result is set; returns the modal result (mrCancel when just closed).
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);
    bool Active() const;

    void setMainForm(bool main) { mainForm_ = main; }
    bool isMainForm() const { return mainForm_; }

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    void setPreviewKeys(int keys) { previewKeys_ = keys; }
    int previewKeys() const { return previewKeys_; }

    // The window's fixed place: its frame opens there, and goes back there
    // whenever the window is activated; where the window would reach past
    // the screen it is shrunk, or moved up and left.
    void setFixedPlace(const QPoint& framePlace);

    // Moves the focus to the next (previous) control in tab order.
    void selectNext(bool forward);

    // Handlers of the window (override them; the kit calls them guarded).
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void FormKeyPress(QChar& key);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class Screen;
    void makeActive();
    void placeBesideOpener();
    void goToFixedPlace();
    void finishClose();

    QWidget* client_;
    TColor color_ = clBtnFace;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    bool mainForm_ = false;
    bool keyPreview_ = false;
    int previewKeys_ = NoPreviewKeys;
    bool closing_ = false;
    std::optional<QPoint> fixedPlace_;
};

// The active window of the program among our Forms (nullptr before any).
Form* activeForm();

// Shrinks the window to the screen's free area where it is larger, and
// moves it so that the whole window, title bar included, is on the screen.
void keepOnScreen(QWidget& window);
// Moves the window so that as much of it as possible is on the screen;
// shrinks it first where it stands when asked to.
void bringOnScreen(QWidget& window, bool shrink);

// Gives the focus to a control; when it lies in another of our windows, that
// window is activated first (FormActivate as on a switch). Nothing happens
// for a hidden or disabled control.
void setFocus(QWidget* control);

}  // namespace ui
